// tovanel_symbol_masks SVG BLOB: draws a monochrome SVG symbol at every side the program draws
// ahead (views/paint/symbolmask.h) and writes their coverage, plane after plane, a byte a pixel.
#include "views/paint/symbolmask.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tovanel_symbol_masks SVG BLOB\n");
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    QByteArray blob;
    blob.reserve(SymbolMask::blobSize);
    for (int side = SymbolMask::smallestSide; side <= SymbolMask::largestSide; ++side) {
        const QImage drawn = SymbolMask::readSvg(svg, QSize(side, side));
        if (drawn.isNull()) {
            std::fprintf(stderr, "tovanel_symbol_masks: cannot read %s\n", argv[1]);
            return 1;
        }
        const QImage coverage = drawn.convertToFormat(QImage::Format_Alpha8);
        for (int y = 0; y < side; ++y) {
            blob.append(reinterpret_cast<const char *>(coverage.constScanLine(y)), side);
        }
    }
    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(blob) != blob.size() || !file.commit()) {
        std::fprintf(stderr, "tovanel_symbol_masks: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
