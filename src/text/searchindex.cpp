/*
 * Answers a query over a list of notes, folding a text again only when it differs from the one
 * held. A query that folds to one printable ASCII character is read off the notes' own text and
 * leaves the held entries untouched. Others go through folded(), which stamps visited entries with
 * the pass number, so that stale ones can be dropped.
 */
#include "text/searchindex.h"

#include "text/singlecharactersearch.h"

QList<SearchMatch> SearchIndex::matches(const QList<TextSearch::Note> &notes, const QString &query)
{
    QList<SearchMatch> hits;
    if (query.isEmpty()) {
        return hits;
    }
    const FoldedText needle(query);
    if (SingleCharacterSearch::applies(needle.text())) {
        for (const TextSearch::Note &note : notes) {
            SingleCharacterSearch::appendHits(note.text, needle.text()[0].unicode(), note.id, hits);
        }
        return hits;
    }
    ++m_pass;
    m_seen = 0;
    for (const TextSearch::Note &note : notes) {
        folded(note).appendHits(needle.text(), note.id, hits);
    }
    // A surplus over the distinct notes seen means stale entries; otherwise the scan is skipped.
    if (m_entries.size() > m_seen) {
        m_entries.removeIf([this](const auto &entry) { return entry.value().pass != m_pass; });
    }
    return hits;
}

void SearchIndex::clear() { m_entries.clear(); }

// The reference holds only until the next lookup, which may insert and rehash.
const FoldedText &SearchIndex::folded(const TextSearch::Note &note)
{
    Entry &entry = m_entries[note.id];
    // Pass 0 marks an entry just created, as matches() raises the counter before any lookup.
    const bool sameBuffer = entry.pass != 0 && entry.text.constData() == note.text.constData()
        && entry.text.size() == note.text.size();
    if (!sameBuffer) {
        if (entry.pass == 0 || entry.text != note.text) {
            entry.folded = FoldedText(note.text);
        }
        // Taken over even when equal, so the next search can settle on the pointer comparison.
        entry.text = note.text;
    }
    if (entry.pass != m_pass) {
        entry.pass = m_pass;
        ++m_seen;
    }
    return entry.folded;
}
