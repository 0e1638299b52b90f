/*
 * Draws the outline clockwise from the top left as one closed path, with the beak cut into the
 * bottom edge at the position tipX settles.
 */
#include "views/paint/bubblewithbeak.h"

#include <QtMath>

#include <algorithm>

qreal BubbleWithBeak::tipX(const QRectF &rect) const
{
    // Half the beak is added so its base, not just its tip, clears the corner: radius 10 and a
    // beak 20 wide keep the tip 20 units from each side.
    const qreal inset = cornerRadius + beakSize.width() / 2;
    return std::min(std::max(beakX, rect.left() + inset), rect.right() - inset);
}

QPainterPath BubbleWithBeak::path(const QRectF &rect) const
{
    const qreal r = cornerRadius;
    const qreal k = beakSize.width() / 2;
    const qreal h = beakSize.height();
    const qreal bodyBottom = rect.bottom() - h;
    const qreal t = tipX(rect);
    // Steps back tipRounding units along the slanted side: k 6, h 8 and a rounding of 5 give side
    // 10, dx 3 and dy 4. A beak of no size would otherwise divide by zero.
    const qreal side = std::hypot(k, h);
    const qreal dx = side > 0 ? tipRounding * k / side : 0;
    const qreal dy = side > 0 ? tipRounding * h / side : 0;
    const qreal d = 2 * r;

    // Qt's angles run counter-clockwise on screen, so each corner is a -90 degree sweep.
    QPainterPath outline;
    outline.moveTo(rect.left() + r, rect.top());
    outline.lineTo(rect.right() - r, rect.top());
    outline.arcTo(QRectF(rect.right() - d, rect.top(), d, d), 90, -90);
    outline.lineTo(rect.right(), bodyBottom - r);
    outline.arcTo(QRectF(rect.right() - d, bodyBottom - d, d, d), 0, -90);
    outline.lineTo(t + k, bodyBottom);
    outline.lineTo(t + dx, rect.bottom() - dy);
    // The sharp tip is only the control point, so a rounded beak ends dy / 2 above the bottom of
    // rect.
    outline.quadTo(QPointF(t, rect.bottom()), QPointF(t - dx, rect.bottom() - dy));
    outline.lineTo(t - k, bodyBottom);
    outline.lineTo(rect.left() + r, bodyBottom);
    outline.arcTo(QRectF(rect.left(), bodyBottom - d, d, d), 270, -90);
    outline.lineTo(rect.left(), rect.top() + r);
    outline.arcTo(QRectF(rect.left(), rect.top(), d, d), 180, -90);
    outline.closeSubpath();
    return outline;
}
