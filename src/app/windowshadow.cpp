/*
 * Builds a shadow from stacked translucent rounded rectangles: windowShadowLayers works out their
 * geometry, and windowShadowPixmap paints them over one another and then erases the panel's area.
 */
#include "app/windowshadow.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int layerCount = 12;
constexpr qreal layerOpacity = 0.028;
constexpr qreal downwardCast = 3;

} // namespace

QList<ShadowLayer> windowShadowLayers(const QRectF &panel, qreal cornerRadius)
{
    // The cast takes its share of the margin below, so the outermost layer still fits there.
    const qreal spread = windowShadowMargin - downwardCast;
    QList<ShadowLayer> layers;
    for (int i = 1; i <= layerCount; ++i) {
        // Growth and cast rise in step: layer 4 of 12 grows by 5 and sinks by 1. The last grows by
        // 15 and sinks by 3, so it reaches 12 above the panel and 18 below, the whole margin.
        const qreal grow = spread * i / layerCount;
        const qreal cast = downwardCast * i / layerCount;
        layers.append({ panel.adjusted(-grow, -grow + cast, grow, grow + cast), cornerRadius + grow,
            layerOpacity });
    }
    return layers;
}

QPixmap windowShadowPixmap(
    const QSize &windowSize, const QRect &panel, qreal cornerRadius, qreal devicePixelRatio)
{
    QPixmap pixmap(windowSize * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const ShadowLayer &layer : windowShadowLayers(panel, cornerRadius)) {
        painter.setBrush(QColor::fromRgbF(0, 0, 0, float(layer.opacity)));
        painter.drawRoundedRect(layer.rect, layer.radius, layer.radius);
    }
    QPainterPath inside;
    inside.addRoundedRect(panel, cornerRadius, cornerRadius);
    // Must follow the layers, since they darken the panel's area too.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(inside, Qt::black);
    return pixmap;
}
