/*
 * Turns a symbol, a logical size, a colour and a pixel ratio into a tinted pixmap. The SVG is
 * decoded at its final pixel size and serves as a stencil: its alpha gives the shape and the
 * colour fills it. Finished pixmaps stay in a static hash for later calls.
 */
#include "views/symbols.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QtMath>

namespace {

QString resourcePath(Symbols::Symbol symbol)
{
    switch (symbol) {
    case Symbols::Symbol::MagnifyingGlass:
        return QStringLiteral(":/icons/symbols/magnifyingglass.svg");
    case Symbols::Symbol::ChevronUp:
        return QStringLiteral(":/icons/symbols/chevron.up.svg");
    case Symbols::Symbol::ChevronDown:
        return QStringLiteral(":/icons/symbols/chevron.down.svg");
    case Symbols::Symbol::XMark:
        return QStringLiteral(":/icons/symbols/xmark.svg");
    case Symbols::Symbol::Trash:
        return QStringLiteral(":/icons/symbols/trash.svg");
    }
    return {};
}

} // namespace

namespace Symbols {

QPixmap pixmap(Symbol symbol, qreal side, const QColor &colour, qreal ratio)
{
    // Rounded up so that a fractional size keeps its last part pixel: 15 at ratio 1.25 is 18.75
    // and becomes 19.
    const int pixels = qCeil(side * ratio);
    const QString key = QStringLiteral("%1/%2/%3")
                            .arg(int(symbol))
                            .arg(pixels)
                            .arg(colour.rgba(), 8, 16, QLatin1Char('0'));
    static QHash<QString, QPixmap> drawn;
    if (const auto found = drawn.constFind(key); found != drawn.constEnd()) {
        return *found;
    }
    // Through the image plugin, so the SVG library loads only when a symbol is first drawn.
    QImageReader reader(resourcePath(symbol), "svg");
    reader.setScaledSize(QSize(pixels, pixels));
    QImage image = reader.read();
    // A failed read is not stored, so the next call tries again.
    if (image.isNull()) {
        return {};
    }
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    // The painter must let go of the image before it is moved into the pixmap.
    painter.end();
    QPixmap tinted = QPixmap::fromImage(std::move(image));
    tinted.setDevicePixelRatio(ratio);
    drawn.insert(key, tinted);
    return tinted;
}

} // namespace Symbols
