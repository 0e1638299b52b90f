#pragma once

#include <QPainterPath>
#include <QRect>

// The popover window: the note panel inside a rounded chrome body with a beak whose tip touches
// the tray icon. Pure, in logical pixels; the window paints and places itself from this.
struct PopoverLayout {
    QRect frame; // the window on screen
    QRect content; // the note panel, in window coordinates
    bool opensAbove = false; // the beak then points down at an icon below the panel
    qreal beakX = 0; // the beak's tip, in window coordinates
    QPainterPath outline; // body and beak, in window coordinates
};

inline constexpr int popoverBeakHeight = 10;
inline constexpr int popoverBeakHalfWidth = 11;
inline constexpr int popoverBorder = 5;
inline constexpr qreal popoverCornerRadius = 10;
// Kept free between the panel and the screen's side edges.
inline constexpr int popoverScreenMargin = 4;
// Placed under the anchor (the icon, or the pointer when the tray gives no geometry), or above
// it when the anchor lies in the lower half of the available area, and kept inside that area;
// a content size larger than the area shrinks to fit it, never below the panel's minimum, and
// a smaller one grows to that minimum.
[[nodiscard]] PopoverLayout popoverLayout(
    const QRect &anchor, const QSize &contentSize, const QRect &available);
