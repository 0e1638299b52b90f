#pragma once

#include "text/searchmatch.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

// Finding a query in all notes, and picking where stepping through the hits starts.
//
// Matching ignores case (full case folding, see caselessform.h) but not diacritics, treats
// canonically equivalent spellings of each user-perceived character as equal (precomposed 'é'
// finds 'e' + U+0301 and reports that hit's own length), and only counts hits that begin and
// end between user-perceived characters as Qt's boundary finder gives them for the whole note,
// with its own rules for Indic scripts, Thai, Tibetan, Myanmar and Khmer. Hits in one note
// never overlap; all offsets are UTF-16 units of the note's text.
namespace TextSearch {

struct Note {
    QUuid id;
    QString text;
};

// All hits, by note in the order given and then by position. An empty query finds nothing;
// the query is never trimmed. Folds every note afresh; SearchIndex keeps the folded notes
// between calls.
[[nodiscard]] QList<SearchMatch> matches(const QList<Note> &notes, const QString &query);

// The distinct notes among the hits.
[[nodiscard]] QSet<QUuid> tabIDs(const QList<SearchMatch> &matches);

// The number of distinct notes among the hits.
[[nodiscard]] qsizetype tabCount(const QList<SearchMatch> &matches);

// The first hit at or after the caret in the active note, else that note's first hit, else 0.
[[nodiscard]] qsizetype startIndex(
    const QList<SearchMatch> &matches, const QUuid &activeTabID, qint64 caret);

} // namespace TextSearch
