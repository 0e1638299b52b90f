/*
 * Works out chip places and scroll targets from the band's frame, side, count and scroll. Chips
 * repeat at every pitch, one side plus one gap, so positions come from a division instead of a
 * search. Nothing here changes scrollX; the caller stores the result.
 */
#include "views/tabstrip/tabband.h"

#include "views/tabstrip/tablayout.h"

#include <algorithm>
#include <cmath>

double TabBand::pitch() const { return side + TabLayout::chipGap; }

double TabBand::contentWidth() const
{
    if (count <= 0) {
        return 0;
    }
    // The last chip has no gap after it: three chips of 24 take 3 * 31 - 7 + 6 = 92.
    return double(count) * pitch() - TabLayout::chipGap + 2 * TabLayout::bandInset;
}

double TabBand::maximumScrollX() const { return std::max(contentWidth() - frame.width(), 0.0); }

double TabBand::clampedScrollX(double x) const { return std::clamp(x, 0.0, maximumScrollX()); }

QRectF TabBand::chipFrame(qsizetype position) const
{
    const double x = frame.left() + TabLayout::bandInset + double(position) * pitch() - scrollX;
    return { x, frame.top() + (frame.height() - side) / 2, side, side };
}

std::optional<qsizetype> TabBand::indexAt(const QPointF &pos) const
{
    if (count <= 0 || !frame.contains(pos)) {
        return std::nullopt;
    }
    const double x = pos.x() - chipFrame(0).left();
    const auto position = qsizetype(std::floor(x / pitch()));
    // A pitch also covers the gap after the chip, so the frame test rejects points in gaps and
    // those above or below.
    if (position < 0 || position >= count || !chipFrame(position).contains(pos)) {
        return std::nullopt;
    }
    return position;
}

std::pair<qsizetype, qsizetype> TabBand::visiblePositions() const
{
    if (count <= 0 || frame.width() <= 0) {
        return { 0, -1 };
    }
    const double start = scrollX - TabLayout::bandInset;
    // First chip whose right edge is past the start: with side 24 and scrollX 27, chip 0 ends
    // right at the band's edge and first is 1.
    const auto first = qsizetype(std::floor((start - side) / pitch())) + 1;
    const auto last = qsizetype(std::floor((start + frame.width()) / pitch()));
    return { std::max<qsizetype>(first, 0), std::min(last, count - 1) };
}

double TabBand::scrollRevealing(qsizetype position) const
{
    const double left = double(position) * pitch();
    // left lies one inset before the chip, so two insets reach one past its far side.
    const double right = left + side + 2 * TabLayout::bandInset;
    if (left < scrollX) {
        return clampedScrollX(left);
    }
    if (right > scrollX + frame.width()) {
        return clampedScrollX(right - frame.width());
    }
    return scrollX;
}

double TabBand::scrollToLeading(qsizetype position) const
{
    return clampedScrollX(double(position) * pitch());
}

std::optional<qsizetype> TabBand::arrowTarget(int direction) const
{
    if (count <= 0) {
        return std::nullopt;
    }
    const auto first
        = std::max<qsizetype>(qsizetype(std::round((scrollX + TabLayout::bandInset) / pitch())), 0);
    // A band 200 wide at pitch 31 pages by 6 - 1 = 5 chips; the minimum of 1 keeps arrows working
    // in a narrow band.
    const auto page = std::max<qsizetype>(qsizetype(frame.width() / pitch()) - 1, 1);
    return std::clamp<qsizetype>(first + direction * page, 0, count - 1);
}
