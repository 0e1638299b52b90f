#pragma once

#include "text/foldedtext.h"
#include "text/textsearch.h"

#include <QHash>

// The folded form of every note, kept between searches so that a keystroke folds again only
// the note it changed. The note window owns one and searches through it on every keystroke
// while the find bar is open; results are exactly those of TextSearch::matches.
//
// A note counts as unchanged when its text shares the buffer last seen (the index holds a
// reference, so the buffer cannot have changed) or compares equal to it. Notes that no longer
// appear in the list are dropped.
class SearchIndex {
public:
    [[nodiscard]] QList<SearchMatch> matches(
        const QList<TextSearch::Note> &notes, const QString &query);

    // Frees every folded note, e.g. when the find bar closes.
    void clear();

private:
    struct Entry {
        QString text;
        FoldedText folded;
        quint64 pass = 0;
    };

    const FoldedText &folded(const TextSearch::Note &note);

    QHash<QUuid, Entry> m_entries;
    quint64 m_pass = 0;
    qsizetype m_seen = 0; // distinct notes of the current pass
};
