#pragma once

#include "app/tray/trayiconarea.h"

#include <QColor>
#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QSystemTrayIcon;
class StatusNotifierWatch;

// The tray icon, the program's only permanent presence: a left click asks for the panel, a right
// click shows the status menu. The menu is handed to the tray, so StatusNotifierItem hosts draw
// it themselves and XEmbed trays pop it. Qt settles on a kind of tray with the first icon, so the
// icon is made only once a tray host is there; one that appears later still gets it.
//
// Signals: clicked with where the panel should point (the icon, or the pointer when the tray
// does not say where the icon is); showRequested, settingsRequested and quitRequested from the
// status menu.
class TrayIcon final : public QObject {
    Q_OBJECT

public:
    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    // Builds the status menu and docks the icon, or waits for a tray: round trips to the X
    // server and the bus, which come after a panel shown at start. Once; later calls do nothing.
    void start();
    // A StatusNotifierItem host or an XEmbed tray is there.
    [[nodiscard]] static bool isTrayAvailable();
    [[nodiscard]] QRect anchor() const;
    // The tooltip says why notes cannot be saved while they cannot; empty: all saved.
    void setSaveFailure(const QString &reason);
    // Runs action once the tray has placed the icon, so a panel opened right at start points at
    // it: at once when it is placed or there is no tray, after at most a second otherwise.
    void whenPlaced(std::function<void()> action);
    // A right click that closed the open panel never reaches the tray: when it landed on the
    // icon, the status menu opens at the pointer as if it had.
    void rightPressedWhilePanelOpen(const QPoint &globalPos);

Q_SIGNALS:
    void clicked(const QRect &anchor);
    // "Show Notes", first in the menu where the host opens the menu on a left click.
    void showRequested();
    void settingsRequested();
    void quitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Draws the glyph in the colour that reads on the panel, when that changed.
    void recolour();
    [[nodiscard]] std::optional<QColor> panelBehindIcon() const;
    // Runs action once the icon is placed, or after a second.
    void afterPlacing(std::function<void()> action);
    void buildStatusMenu();
    void offerNotesInMenu();
    void onTrayHostAppeared();
    void createIcon();
    [[nodiscard]] QString toolTip() const;
    void waitForXEmbedTray();
    [[nodiscard]] bool isPlaced() const;

    QSystemTrayIcon *m_icon = nullptr;
    QColor m_iconColour;
    // Docked with a StatusNotifierItem host rather than in an XEmbed tray.
    bool m_onBus = false;
    // The process of the StatusNotifierItem host's watcher: what it does with the icon and menu.
    QString m_hostProcess;
    // Why the notes cannot be saved, shown in the tooltip; empty while they can.
    QString m_saveFailure;
    std::unique_ptr<QMenu> m_menu;
    StatusNotifierWatch *m_hostWatch;
    QTimer m_trayWatch;
    QElapsedTimer m_sinceCreation;
    // Where the pointer was at the last left click: the icon, on hosts that give no geometry.
    std::optional<QPoint> m_lastClick;
};
