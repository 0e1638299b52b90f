#pragma once

#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

// How much of each pixel a monochrome SVG symbol of the resources covers, in a square of whole
// pixels: an ARGB32 premultiplied image in black, for the caller to tint. The build draws the
// symbols shown at start ahead at every side from smallestSide to largestSide (tools/symbolmasks
// writes a blob of them, under :/symbol-masks at the SVG's own path), so that drawing them loads
// neither the image plugin nor the SVG library; any other symbol or side is read from its SVG.
// Both come from the same reader, so the pixels are the same either way.
namespace SymbolMask {

inline constexpr int smallestSide = 8;
inline constexpr int largestSide = 64;

// Where a side's plane starts in a blob: the smaller sides come first, a byte a pixel.
constexpr qsizetype planeOffset(int side)
{
    qsizetype offset = 0;
    for (int smaller = smallestSide; smaller < side; ++smaller) {
        offset += qsizetype(smaller) * smaller;
    }
    return offset;
}
inline constexpr qsizetype blobSize = planeOffset(largestSide + 1);

// Read from the SVG through the image plugin; null when it cannot be read.
inline QImage readSvg(const QString &path, const QSize &pixels)
{
    QImageReader reader(path, "svg");
    reader.setScaledSize(pixels);
    return reader.read();
}

// Drawn ahead where the build did, else read from the SVG.
[[nodiscard]] QImage of(const QString &path, const QSize &pixels);

} // namespace SymbolMask
