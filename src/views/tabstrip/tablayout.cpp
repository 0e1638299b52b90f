/*
 * Shares the strip's width among its parts in two steps. First the chips are sized without arrows;
 * if they overflow even at the smallest side, they are sized again for the narrower room beside
 * the arrows, and the band is cut to that room. Then the frames are laid out from left to right
 * with a running x, so a part's place depends on those before it.
 */
#include "views/tabstrip/tablayout.h"

#include <algorithm>

namespace {

// Close button with its padding, plus button, filler minimum and the spacing between them.
constexpr double fixedItemsWidth = 86;
// Both band arrows with their spacing, on top of the fixed items.
constexpr double fixedItemsWithArrowsWidth = 130;
constexpr double leadingPadding = 12;
constexpr double bandMargins = 2 * TabLayout::bandInset;
constexpr double minimumSide = 16;
constexpr double maximumSide = 24;

constexpr double itemSpacing = 8;
constexpr double trailingPadding = 8;
constexpr double closeDiameter = 16;
constexpr double closeTrailingPadding = 10;
constexpr double closeHitScale = 1.8;
constexpr QSizeF arrowSize { 14, 22 };
constexpr double plusSide = 24;
// The plus button sits this much closer to the band than the item spacing.
constexpr double plusPullIn = 4;

TabLayout fitted(double available, qsizetype count, bool arrows)
{
    const double gaps = TabLayout::chipGap * double(count - 1);
    // Ten chips in 300: gaps of 63 and margins of 6 leave 231, so the side is 23.1. Twenty chips
    // would get 8.05, are held at 16 and need 459.
    const double side = std::min(
        std::max((available - gaps - bandMargins) / double(count), minimumSide), maximumSide);
    const double needed = side * double(count) + gaps + bandMargins;
    // Without arrows the width stays uncapped, so the caller can see that the chips do not fit.
    return { side, arrows ? std::min(needed, available) : needed, arrows };
}

QRectF centredVertically(double x, QSizeF size)
{
    return { x, (TabStripFrames::height - size.height()) / 2, size.width(), size.height() };
}

} // namespace

TabLayout tabLayout(double barWidth, qsizetype tabCount)
{
    // Also keeps fitted() from dividing by zero.
    if (tabCount <= 0) {
        return {};
    }
    const double available = std::max(barWidth - fixedItemsWidth - leadingPadding, 0.0);
    if (available <= 0) {
        return {};
    }
    const TabLayout allFit = fitted(available, tabCount, false);
    if (available >= allFit.areaWidth) {
        return allFit;
    }
    const double besideArrows
        = std::max(barWidth - fixedItemsWithArrowsWidth - leadingPadding, 0.0);
    // Up to a bar width of 142 the arrows leave no room, and the band gets width 0.
    if (besideArrows <= 0) {
        return { maximumSide, 0, true };
    }
    return fitted(besideArrows, tabCount, true);
}

TabStripFrames tabStripFrames(double barWidth, const TabLayout &layout)
{
    TabStripFrames frames;
    const double closeWidth = leadingPadding + closeDiameter + closeTrailingPadding;
    frames.closePadding = { 0, 0, closeWidth, TabStripFrames::height };
    frames.closeButton = centredVertically(leadingPadding, { closeDiameter, closeDiameter });
    double x = closeWidth + itemSpacing;
    if (layout.showsArrows) {
        frames.leftArrow = centredVertically(x, arrowSize);
        x += arrowSize.width() + itemSpacing;
    }
    // Starts at 46 without arrows and at 68 with them.
    frames.band = { x, 0, layout.areaWidth, TabStripFrames::height };
    x += layout.areaWidth + itemSpacing;
    if (layout.showsArrows) {
        frames.rightArrow = centredVertically(x, arrowSize);
        x += arrowSize.width() + itemSpacing;
    }
    frames.plusButton = centredVertically(x - plusPullIn, { plusSide, plusSide });
    x = frames.plusButton.right() + itemSpacing;
    // In a narrow strip x may already be past the end; the filler then has width 0.
    frames.filler = { x, 0, std::max(barWidth - trailingPadding - x, 0.0), TabStripFrames::height };
    return frames;
}

bool closeButtonHit(const TabStripFrames &frames, const QPointF &pos)
{
    const QPointF d = pos - frames.closeButton.center();
    // The radius is 16 * 1.8 / 2 = 14.4; comparing squares spares the root.
    const double radius = frames.closeButton.width() * closeHitScale / 2;
    return d.x() * d.x() + d.y() * d.y() <= radius * radius;
}
