#include "views/paint/symbolmask.h"

#include <QResource>

namespace SymbolMask {

QImage of(const QString &path, const QSize &pixels)
{
    const int side = pixels.width();
    if (path.startsWith(u":/") && pixels.height() == side && side >= smallestSide
        && side <= largestSide) {
        // Stored uncompressed, so a plane is read in place and only its own pages are touched.
        const QResource blob(QStringLiteral(":/symbol-masks/") + path.mid(2));
        if (blob.isValid() && blob.size() == blobSize
            && blob.compressionAlgorithm() == QResource::NoCompression) {
            const QImage plane(blob.data() + planeOffset(side), side, side, side,
                QImage::Format_Alpha8);
            return plane.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
    }
    return readSvg(path, pixels);
}

} // namespace SymbolMask
