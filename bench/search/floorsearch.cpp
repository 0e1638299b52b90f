/*
 * Collects the hits of a query note by note, in order of position.
 */
#include "floorsearch.h"

QList<SearchMatch> floorSearch(const QList<TextSearch::Note> &notes, const QString &query)
{
    QList<SearchMatch> hits;
    for (const TextSearch::Note &note : notes) {
        qsizetype at = 0;
        while ((at = note.text.indexOf(query, at, Qt::CaseSensitive)) >= 0) {
            hits.append({ note.id, at, query.size() });
            // Hits never overlap: "aa" in "aaaa" is found at 0 and 2.
            at += query.size();
        }
    }
    return hits;
}
