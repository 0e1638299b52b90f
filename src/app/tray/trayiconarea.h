#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

// Where the tray icon is, as far as this program can know: the geometry an XEmbed tray reports,
// or, on a StatusNotifierItem host that reports none, the neighbourhood of the last click on it.
struct TrayIconArea {
    QRect geometry; // empty when the tray does not say
    std::optional<QPoint> lastClick; // global pointer position of the last left click on the icon
};

// Half the side of the largest icon a panel draws: a click this close to the last one hit the
// same icon.
inline constexpr int trayIconReach = 12;

// Whether a press at this global position lands on the icon. Decides whether a right click that
// closes the open panel was meant for the status menu.
[[nodiscard]] bool pressHitsTrayIcon(const QPoint &press, const TrayIconArea &area);
