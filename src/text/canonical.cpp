/*
 * Normalizes the text piece by piece in one pass, appending each result.
 */
#include "text/canonical.h"

#include <algorithm>

namespace Canonical {

QString composed(QStringView text)
{
    constexpr qsizetype pieceLength = 1024;
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = std::min(start + pieceLength, text.size());
        // Surrogates are not ASCII either, so no pair is split; 3000 units without ASCII stay one
        // piece.
        while (end < text.size() && text[end].unicode() >= 0x80) {
            ++end;
        }
        result
            += text.sliced(start, end - start).toString().normalized(QString::NormalizationForm_C);
        start = end;
    }
    return result;
}

}
