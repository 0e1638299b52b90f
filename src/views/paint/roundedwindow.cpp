/*
 * Builds a rounded outline from the origin, and flattens outlines to whole-pixel polygons for
 * masks, whose edges therefore have no antialiasing.
 */
#include "views/paint/roundedwindow.h"

#include <QPolygon>

QPainterPath roundedWindowPath(const QSize &size, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF({}, size), radius, radius);
    return path;
}

QRegion shapeMask(const QPainterPath &outline)
{
    return QRegion(outline.toFillPolygon().toPolygon(), Qt::WindingFill);
}
