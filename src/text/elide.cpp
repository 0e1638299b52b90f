/*
 * Steps over count grapheme boundaries and cuts at the last one reached, so no character is split.
 */
#include "text/elide.h"

#include <QTextBoundaryFinder>

QString cutAfterCharacters(QStringView text, qsizetype count)
{
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype counted = 0; counted < count; ++counted) {
        if (clusters.toNextBoundary() < 0) {
            return text.toString();
        }
    }
    const qsizetype cut = clusters.position();
    // With "abc" and count 3 the cut is 3, so no ellipsis.
    if (cut >= text.size()) {
        return text.toString();
    }
    return text.first(cut).toString() + u'\u2026';
}
