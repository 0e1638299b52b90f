/*
 * Renders the shadow as one image: the panel's rounded shape, blurred and shifted down, with the
 * panel's own area erased last.
 */
#include "app/windows/windowshadow.h"

#include "views/paint/softshadow.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The blur's reach (SoftShadow::margin) and the cast downwards together fill the margin below.
constexpr qreal blurRadius = 9;
constexpr int downwardCast = 3;
constexpr QColor shadowColour(0, 0, 0, 130);

} // namespace

QImage windowShadowImage(
    const QSize &windowSize, const QRect &panel, qreal cornerRadius, qreal devicePixelRatio)
{
    QPainterPath outline;
    outline.addRoundedRect(QRectF(panel), cornerRadius, cornerRadius);
    // Sized in device pixels, while the painter works in logical ones: a 400 by 500 window at
    // ratio 2 gets 800 by 1000 pixels.
    QImage image(windowSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const int reach = SoftShadow::margin(blurRadius);
    painter.drawImage(panel.topLeft() - QPoint(reach, reach - downwardCast),
        SoftShadow::render(outline, blurRadius, shadowColour, devicePixelRatio));
    painter.setRenderHint(QPainter::Antialiasing);
    // Clear mode erases what the path covers, whatever the brush colour.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(outline, Qt::black);
    return image;
}
