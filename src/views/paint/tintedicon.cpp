/*
 * Loads a symbol's coverage at device size and colours it, or returns a null pixmap when it cannot
 * be read.
 */
#include "views/paint/tintedicon.h"

#include "views/paint/symbolmask.h"

#include <QPainter>

QPixmap tintedIcon(
    const QString &path, const QSize &logicalSize, const QColor &colour, qreal devicePixelRatio)
{
    QImage image = SymbolMask::of(path, (QSizeF(logicalSize) * devicePixelRatio).toSize());
    if (image.isNull()) {
        return {};
    }
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    // SourceIn multiplies the colour's alpha by the coverage, which keeps the edges smooth.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(), QSizeF(logicalSize)), colour);
    painter.end();
    return QPixmap::fromImage(std::move(image));
}
