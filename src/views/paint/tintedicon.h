#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

// A monochrome SVG icon of the resources drawn in one colour at a logical size, sharp at the
// device pixel ratio (SymbolMask: drawn ahead by the build or read from the SVG). A null pixmap
// when the icon cannot be read.
[[nodiscard]] QPixmap tintedIcon(
    const QString &path, const QSize &logicalSize, const QColor &colour, qreal devicePixelRatio);
