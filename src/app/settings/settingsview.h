#pragma once

#include <QWidget>

class AppSettings;
class HotkeyManager;
class LoginItem;
class QLabel;
class ShortcutRecorder;
class ToggleSwitch;

// The content of the settings window: "Launch at login" and "Transparent background" switches
// and the global shortcut's recorder, 340 px wide and as high as its rows. Every change takes
// effect at once: the background style goes to the preferences (the panels' appearance follows
// them), a recorded or cleared shortcut is written and applied again, the login item is
// registered or removed. Under the recorder a line says when the desktop refuses the shortcut;
// without X11 the row tells how to bind `tovanel --toggle` in the desktop's settings instead, or,
// while the desktop's shortcut portal holds the shortcut, says so.
//
// Leaving the screen ends recording; showing it reads the login item's state again.
class SettingsView final : public QWidget {
    Q_OBJECT

public:
    // The rows are 300 wide, inside margins of 20.
    static constexpr int viewWidth = 340;

    SettingsView(AppSettings &settings, HotkeyManager &hotkeys, LoginItem &loginItem,
        QWidget *parent = nullptr);

    [[nodiscard]] ToggleSwitch *launchAtLoginSwitch() const { return m_launchAtLogin; }
    [[nodiscard]] ToggleSwitch *transparentBackgroundSwitch() const { return m_transparent; }
    [[nodiscard]] ShortcutRecorder *recorder() const { return m_recorder; }
    // The line under the recorder; hidden while there is nothing to say.
    [[nodiscard]] QLabel *shortcutStatusLine() const { return m_status; }
    // Without X11: whether the desktop's shortcut portal holds the shortcut; false until told.
    void setBoundThroughPortal(bool bound);
    [[nodiscard]] QLabel *portalLine() const { return m_portalLine; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildRow(const QString &label, QWidget *control);
    QWidget *buildDesktopShortcutHint();
    void onLaunchAtLoginToggled(bool on);
    void onRecordingChanged(bool recording);
    void onShortcutChanged();
    void showShortcutStatus();

    AppSettings &m_settings;
    HotkeyManager &m_hotkeys;
    LoginItem &m_loginItem;
    ToggleSwitch *m_launchAtLogin;
    ToggleSwitch *m_transparent;
    ShortcutRecorder *m_recorder;
    QLabel *m_status;
    // Only without X11.
    QLabel *m_portalLine = nullptr;
    QWidget *m_desktopHint = nullptr;
};
