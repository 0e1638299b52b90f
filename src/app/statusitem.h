#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QTimer>

#include <functional>

class QSystemTrayIcon;

// The tray icon, the program's only permanent presence: a left click asks for the panel, a right
// click shows the status menu (built anew each time). A tray host that appears later still gets
// the icon.
//
// Signals: clicked with where the panel should point (the icon, or the pointer when the tray
// does not say where the icon is); settingsRequested and quitRequested from the status menu.
class StatusItem final : public QObject {
    Q_OBJECT

public:
    explicit StatusItem(QObject *parent = nullptr);
    ~StatusItem() override;

    [[nodiscard]] static bool isTrayAvailable();
    // Tints the monochrome icon, so it reads on light and dark panels.
    void setIconColor(const QColor &colour);
    [[nodiscard]] QRect anchor() const;
    // The tooltip says why notes cannot be saved while they cannot; empty: all saved.
    void setSaveFailure(const QString &reason);
    // Runs action once the tray has placed the icon, so a panel opened right at start points at
    // it: at once when it is placed or there is no tray, after at most a second otherwise.
    void whenPlaced(std::function<void()> action);

Q_SIGNALS:
    void clicked(const QRect &anchor);
    void settingsRequested();
    void quitRequested();

private:
    void showStatusMenu();
    void waitForTrayHost();
    [[nodiscard]] bool isPlaced() const;

    QSystemTrayIcon *m_icon;
    QTimer m_trayWatch;
    QElapsedTimer m_sinceCreation;
};
