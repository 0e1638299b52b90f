/*
 * Tests a press against the reported icon rectangle, else a square around the last click: 12
 * pixels off hits, 13 misses.
 */
#include "app/tray/trayiconarea.h"

#include <cstdlib>

bool pressHitsTrayIcon(const QPoint &press, const TrayIconArea &area)
{
    if (!area.geometry.isEmpty()) {
        return area.geometry.contains(press);
    }
    if (!area.lastClick) {
        return false;
    }
    const QPoint offset = press - *area.lastClick;
    return std::abs(offset.x()) <= trayIconReach && std::abs(offset.y()) <= trayIconReach;
}
