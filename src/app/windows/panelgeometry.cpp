#include "app/windows/panelgeometry.h"

#include "views/contentview.h"
#include "views/paint/roundedwindow.h"

#include <algorithm>
#include <cmath>

namespace {

// Wide enough to hit with a mouse, narrow enough to leave the content its clicks.
constexpr int resizeGrip = 6;

} // namespace

QSize rememberedPanelSize(double width, double height)
{
    if (width > 0 && height > 0) {
        return QSize(qRound(width), qRound(height)).expandedTo(ContentView::minimumPanelSize);
    }
    return defaultPanelSize;
}

bool windowIsOffscreen(const QRect &frame, const QList<QRect> &availableAreas)
{
    return std::none_of(availableAreas.cbegin(), availableAreas.cend(),
        [&frame](const QRect &area) { return area.intersects(frame); });
}

QRect centredFrame(const QSize &size, const QRect &available)
{
    QRect frame({}, size);
    frame.moveCenter(available.center());
    // A window larger than the screen keeps its top and left edge, where it is held and moved.
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top())));
    return frame;
}

Qt::Edges resizeEdgesAt(const QPoint &pos, const QSize &size)
{
    // A corner grabs both edges along its whole rounding, a band as wide as an edge's grip inside
    // the arc: a window cut to its rounded shape keeps next to nothing of a square corner grip,
    // and the band leaves the close button near the corner its clicks.
    const qreal radius = detachedCornerRadius;
    const bool nearLeft = pos.x() < radius;
    const bool nearRight = pos.x() >= size.width() - radius;
    const bool nearTop = pos.y() < radius;
    const bool nearBottom = pos.y() >= size.height() - radius;
    if ((nearLeft || nearRight) && (nearTop || nearBottom)) {
        const QPointF centre(
            nearLeft ? radius : size.width() - radius, nearTop ? radius : size.height() - radius);
        const QPointF offset = QPointF(pos) + QPointF(0.5, 0.5) - centre;
        if (std::hypot(offset.x(), offset.y()) < radius - resizeGrip) {
            return {};
        }
        return (nearLeft ? Qt::LeftEdge : Qt::RightEdge) | (nearTop ? Qt::TopEdge : Qt::BottomEdge);
    }
    Qt::Edges edges;
    if (pos.x() < resizeGrip) {
        edges |= Qt::LeftEdge;
    } else if (pos.x() >= size.width() - resizeGrip) {
        edges |= Qt::RightEdge;
    }
    if (pos.y() < resizeGrip) {
        edges |= Qt::TopEdge;
    } else if (pos.y() >= size.height() - resizeGrip) {
        edges |= Qt::BottomEdge;
    }
    return edges;
}

Qt::Edges resizeEdgesAt(const QPoint &pos, const QSize &size, const QList<QRect> &keptByContent)
{
    const bool kept = std::any_of(keptByContent.cbegin(), keptByContent.cend(),
        [&pos](const QRect &rect) { return rect.contains(pos); });
    return kept ? Qt::Edges() : resizeEdgesAt(pos, size);
}
