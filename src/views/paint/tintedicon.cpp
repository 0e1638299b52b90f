#include "views/paint/tintedicon.h"

#include <QImageReader>
#include <QPainter>

QPixmap tintedIcon(
    const QString &path, const QSize &logicalSize, const QColor &colour, qreal devicePixelRatio)
{
    QImageReader reader(path, "svg");
    reader.setScaledSize((QSizeF(logicalSize) * devicePixelRatio).toSize());
    QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(), QSizeF(logicalSize)), colour);
    painter.end();
    return QPixmap::fromImage(std::move(image));
}
