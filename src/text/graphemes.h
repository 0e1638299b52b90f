#pragma once

#include <QList>
#include <QStringView>
#include <QTextBoundaryFinder>

// User-perceived characters (extended grapheme clusters): the unit in which note lengths are
// counted and transforms step. A letter with combining marks, an emoji with modifiers and a
// CR LF pair are each one character.
namespace Graphemes {

// Calls visit(QStringView cluster) for each cluster of text, in order; views point into text.
template <typename Visit> void forEach(QStringView text, Visit visit)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        if (end > start) {
            visit(text.sliced(start, end - start));
        }
        start = end;
    }
}

QList<QStringView> split(QStringView text);

qsizetype count(QStringView text);

}
