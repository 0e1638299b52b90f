#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

// A monochrome SVG icon of the resources drawn in one colour at a logical size, sharp at the
// device pixel ratio. Read through the image plugin, so the SVG library loads only when the
// first icon is drawn. A null pixmap when the icon cannot be read.
[[nodiscard]] QPixmap tintedIcon(
    const QString &path, const QSize &logicalSize, const QColor &colour, qreal devicePixelRatio);
