#pragma once

#include <QPainterPath>
#include <QRectF>

// A rounded rectangle whose corners ease into the straight edges instead of meeting them as
// quarter circles (the smoothed corners of the desktop's chips and cards). The radius shrinks
// where the rectangle is too small for it.
[[nodiscard]] QPainterPath continuousRoundedRect(const QRectF &rect, qreal radius);
