#pragma once

#include <QList>
#include <QPixmap>
#include <QRectF>

// The soft shadow under the detached window on a compositing desktop. The window draws it itself,
// in a transparent margin around the panel. Pure, in logical pixels.

inline constexpr int windowShadowMargin = 18;

// One rounded rectangle of black at the given opacity; stacked, they darken towards the panel.
struct ShadowLayer {
    QRectF rect;
    qreal radius = 0;
    qreal opacity = 0;
};

// From the panel outwards, cast a little downwards as by light from above; all inside the margin.
[[nodiscard]] QList<ShadowLayer> windowShadowLayers(const QRectF &panel, qreal cornerRadius);

// The layers drawn for a window of the given size, clear where the panel lies: a translucent
// panel must not show its own shadow through.
[[nodiscard]] QPixmap windowShadowPixmap(
    const QSize &windowSize, const QRect &panel, qreal cornerRadius, qreal devicePixelRatio);
