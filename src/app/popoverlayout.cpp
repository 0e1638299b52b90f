/*
 * Works out where the popover goes and what shape it has from the icon's rectangle, the wanted
 * content size and the usable screen area. popoverLayout fits the size, picks the side, places the
 * frame and then aims the beak, each step relying on the ones before. The frame is in screen
 * coordinates; the content, beakX and outline are relative to its top left corner.
 */
#include "app/popoverlayout.h"

#include <QPolygonF>

#include <algorithm>

namespace {

// For example, a wanted start of 1800 with length 340 in an area starting at 8 and 1904 long gives
// 8 + 1904 - 340 = 1572.
int clampedStart(int wanted, int length, int areaStart, int areaLength)
{
    // An area smaller than the window keeps the window's start edge visible.
    return std::max(areaStart, std::min(wanted, areaStart + areaLength - length));
}

QPainterPath outlineWithBeak(const QSize &size, bool opensAbove, qreal beakX)
{
    const qreal bodyTop = opensAbove ? 0 : popoverBeakHeight;
    const QRectF body(0, bodyTop, size.width(), size.height() - popoverBeakHeight);
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(body, popoverCornerRadius, popoverCornerRadius);

    const qreal baseY = opensAbove ? body.bottom() : body.top();
    const qreal tipY = opensAbove ? size.height() : 0;
    // The base reaches a pixel into the body so the union leaves no seam.
    const qreal overlap = opensAbove ? -1 : 1;
    QPainterPath beak;
    beak.addPolygon(QPolygonF({ QPointF(beakX - popoverBeakHalfWidth, baseY + overlap),
        QPointF(beakX, tipY), QPointF(beakX + popoverBeakHalfWidth, baseY + overlap) }));
    beak.closeSubpath();
    return bodyPath.united(beak).simplified();
}

} // namespace

PopoverLayout popoverLayout(const QRect &anchor, const QSize &contentSize, const QRect &available)
{
    PopoverLayout layout;
    // A size remembered from a larger screen shrinks to fit this one.
    const QSize chrome(
        2 * popoverBorder + 2 * popoverScreenMargin, 2 * popoverBorder + popoverBeakHeight);
    const QSize fitting
        = contentSize.boundedTo((available.size() - chrome).expandedTo(minimumPopoverContentSize));
    const QSize size(fitting.width() + 2 * popoverBorder,
        fitting.height() + 2 * popoverBorder + popoverBeakHeight);
    layout.opensAbove = anchor.center().y() > available.center().y();

    // QRect::bottom() is the last row inside the icon, hence the + 1 to start just below it.
    const int wantedY = layout.opensAbove ? anchor.top() - size.height() : anchor.bottom() + 1;
    const int x = clampedStart(anchor.center().x() - size.width() / 2, size.width(),
        available.x() + popoverScreenMargin, available.width() - 2 * popoverScreenMargin);
    const int y = clampedStart(wantedY, size.height(), available.y(), available.height());
    layout.frame = QRect(QPoint(x, y), size);

    const int contentTop = popoverBorder + (layout.opensAbove ? 0 : popoverBeakHeight);
    layout.content = QRect(QPoint(popoverBorder, contentTop), fitting);

    const qreal beakMin = popoverCornerRadius + popoverBeakHalfWidth;
    const qreal beakMax = size.width() - beakMin;
    // The beak keeps pointing at the icon when the frame was pushed sideways, but stops short of
    // the rounded corners. The inner max keeps the bounds in order for a very narrow frame, as
    // std::clamp requires.
    layout.beakX = std::clamp(qreal(anchor.center().x() - x), beakMin, std::max(beakMin, beakMax));
    layout.outline = outlineWithBeak(size, layout.opensAbove, layout.beakX);
    return layout;
}
