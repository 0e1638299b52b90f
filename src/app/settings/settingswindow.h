#pragma once

#include <QWidget>

#include <memory>

class AppSettings;
class HotkeyManager;
class LoginItem;
class SettingsView;

// "Tovanel Settings": the settings view in a window of its own size, with a title bar and a
// close button only. Built once and kept; closing it (also with Escape) only hides it.
class SettingsWindow final : public QWidget {
    Q_OBJECT

public:
    SettingsWindow(AppSettings &settings, HotkeyManager &hotkeys,
        std::unique_ptr<LoginItem> loginItem, QWidget *parent = nullptr);
    ~SettingsWindow() override;

    [[nodiscard]] SettingsView *view() const { return m_view; }
    // Shows the window centred on the screen under the pointer, in front and focused; on every
    // opening, so it never turns up where it was left on another screen.
    void present();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<LoginItem> m_loginItem;
    SettingsView *m_view;
};
