#include "views/paint/continuouscorners.h"

#include <algorithm>
#include <array>

namespace {

// One corner as three cubic segments, in units of the radius measured from the corner point
// along the first edge (x) and the second edge (y); the curve leaves the edges 1.528 radii out.
constexpr qreal reach = 1.52866483;
constexpr std::array<std::array<QPointF, 3>, 3> cornerSegments { {
    { { { 1.08849323, 0 }, { 0.86840689, 0 }, { 0.63149399, 0.07491100 } } },
    { { { 0.37282392, 0.16906013 }, { 0.16906013, 0.37282401 }, { 0.07491176, 0.63149399 } } },
    { { { 0, 0.86840701 }, { 0, 1.08849299 }, { 0, reach } } },
} };

} // namespace

QPainterPath continuousRoundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    const qreal r = std::min(radius, std::min(rect.width(), rect.height()) / 2 / reach);
    if (r <= 0) {
        path.addRect(rect);
        return path;
    }
    // Each corner: its point, the direction along the edge arriving at it and along the next.
    const std::array<std::array<QPointF, 3>, 4> corners { {
        { { rect.topRight(), { -1, 0 }, { 0, 1 } } },
        { { rect.bottomRight(), { 0, -1 }, { -1, 0 } } },
        { { rect.bottomLeft(), { 1, 0 }, { 0, -1 } } },
        { { rect.topLeft(), { 0, 1 }, { 1, 0 } } },
    } };
    const auto at = [r](const std::array<QPointF, 3> &corner, const QPointF &unit) {
        return corner[0] + corner[1] * (unit.x() * r) + corner[2] * (unit.y() * r);
    };
    path.moveTo(at(corners[3], { 0, reach }));
    for (const auto &corner : corners) {
        path.lineTo(at(corner, { reach, 0 }));
        for (const auto &segment : cornerSegments) {
            path.cubicTo(at(corner, segment[0]), at(corner, segment[1]), at(corner, segment[2]));
        }
    }
    path.closeSubpath();
    return path;
}
