#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

// A blurred silhouette of a path: the shadow a card casts. The image reaches margin(blurRadius)
// logical pixels beyond the path's bounding rectangle on every side and is drawn at the bounding
// rectangle's top left minus that margin (plus the shadow's offset).
namespace SoftShadow {

[[nodiscard]] int margin(qreal blurRadius);
[[nodiscard]] QImage render(
    const QPainterPath &path, qreal blurRadius, const QColor &colour, qreal devicePixelRatio);

} // namespace SoftShadow
