#pragma once

#include <QColor>
#include <QPixmap>

// The small monochrome symbols of the note window, our own SVGs tinted to a label colour.
namespace Symbols {

enum class Symbol { MagnifyingGlass, ChevronUp, ChevronDown, XMark, Bin };

// The symbol in a square of side logical pixels (rounded up), sharp at the ratio; kept once
// drawn.
[[nodiscard]] QPixmap pixmap(Symbol symbol, qreal side, const QColor &colour, qreal ratio);

} // namespace Symbols
