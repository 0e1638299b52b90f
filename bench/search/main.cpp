// Times the search over all notes as the note window runs it: cold (nothing folded yet) and per
// keystroke (one note changed since the last search), against the floor of a plain
// case-sensitive QString::indexOf over the same texts. See ../README.md.

#include "besttime.h"
#include "floorsearch.h"
#include "notecollection.h"
#include "searchqueries.h"
#include "text/searchindex.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int noteCount = 100;
constexpr qsizetype unitsPerNote = 50'000; // 100 notes of 100 kB: 10 MB of UTF-16
constexpr int editedNote = 37;

// Alternately inserts and removes one character in the middle: always a change, never a drift.
void editOneNote(QList<TextSearch::Note> &notes)
{
    static bool inserted = false;
    QString &text = notes[editedNote].text;
    if (inserted) {
        text.remove(unitsPerNote / 2, 1);
    } else {
        text.insert(unitsPerNote / 2, u'k');
    }
    inserted = !inserted;
}

} // namespace

int main()
{
    QList<TextSearch::Note> notes = NoteCollection::generate(noteCount, unitsPerNote);
    double megabytes = 0;
    for (const TextSearch::Note &note : notes) {
        megabytes += double(note.text.size()) * sizeof(char16_t) / 1e6;
    }
    const auto rate = [&](double ms) { return megabytes / (ms / 1e3); };
    std::printf("%d notes, %.1f MB of UTF-16, best of %d rounds\n", noteCount, megabytes, rounds);

    QElapsedTimer first;
    first.start();
    const qsizetype firstHits = SearchIndex().matches(notes, u"e"_qs).size();
    std::printf("first search of the process, filling the code point table: %.2f ms (%lld hits)\n",
        double(first.nsecsElapsed()) / 1e6, qlonglong(firstHits));

    const QList<Query> queries = searchQueries();
    double worstKeystroke = 0;
    double worstCold = 0;
    qsizetype sink = 0;
    for (const Query &query : queries) {
        QList<SearchMatch> hits;
        const double floorMs
            = bestMs([] {}, [&] { sink += floorSearch(notes, query.text).size(); });

        SearchIndex cold;
        const double coldMs
            = bestMs([&] { cold.clear(); }, [&] { hits = cold.matches(notes, query.text); });

        SearchIndex warm;
        sink += warm.matches(notes, query.text).size();
        const double keystrokeMs = bestMs(
            [&] { editOneNote(notes); }, [&] { sink += warm.matches(notes, query.text).size(); });

        std::printf("%-14s %7lld hits | floor %7.2f ms %6.0f MB/s | cold %7.2f ms %6.0f MB/s "
                    "%5.2fx | keystroke %7.2f ms %6.0f MB/s %5.2fx\n",
            query.label, qlonglong(hits.size()), floorMs, rate(floorMs), coldMs, rate(coldMs),
            coldMs / floorMs, keystrokeMs, rate(keystrokeMs), keystrokeMs / floorMs);
        worstCold = std::max(worstCold, coldMs / floorMs);
        worstKeystroke = std::max(worstKeystroke, keystrokeMs / floorMs);
    }
    std::fprintf(stderr, "(%lld)\n", qlonglong(sink));
    std::printf("search: keystroke %.2fx floor, cold %.2fx floor\n", worstKeystroke, worstCold);
    return 0;
}
