/*
 * Finds a symbol's SVG, has it tinted at the requested size, and keeps the pixmap in a table that
 * lives as long as the process and drops nothing.
 */
#include "views/paint/symbols.h"

#include "views/paint/tintedicon.h"

#include <QHash>
#include <QtMath>

namespace {

QString resourcePath(Symbols::Symbol symbol)
{
    // Without a default case, compilers can warn when a new symbol has no path here.
    switch (symbol) {
    case Symbols::Symbol::MagnifyingGlass:
        return QStringLiteral(":/icons/symbols/magnifyingglass.svg");
    case Symbols::Symbol::ChevronUp:
        return QStringLiteral(":/icons/symbols/chevron.up.svg");
    case Symbols::Symbol::ChevronDown:
        return QStringLiteral(":/icons/symbols/chevron.down.svg");
    case Symbols::Symbol::XMark:
        return QStringLiteral(":/icons/symbols/xmark.svg");
    case Symbols::Symbol::Bin:
        return QStringLiteral(":/icons/symbols/bin.svg");
    }
    return {};
}

} // namespace

namespace Symbols {

QPixmap pixmap(Symbol symbol, qreal side, const QColor &colour, qreal ratio)
{
    const QSize logical(qCeil(side), qCeil(side));
    const int pixels = qCeil(logical.width() * ratio);
    // The colour's eight hex digits include its alpha, so each opacity gets its own entry:
    // half-transparent black ends in 80000000.
    const QString key = QStringLiteral("%1/%2/%3")
                            .arg(int(symbol))
                            .arg(pixels)
                            .arg(colour.rgba(), 8, 16, QLatin1Char('0'));
    static QHash<QString, QPixmap> drawn;
    if (const auto found = drawn.constFind(key); found != drawn.constEnd()) {
        return *found;
    }
    const QPixmap tinted = tintedIcon(resourcePath(symbol), logical, colour, ratio);
    if (tinted.isNull()) {
        // A failure is not kept, so the next call tries again.
        return {};
    }
    drawn.insert(key, tinted);
    return tinted;
}

} // namespace Symbols
