/*
 * Checks what the search paints, without a window: which hits of the shown note get a highlight
 * and in which colour, and which tabs are marked as having hits. Both tests fill a SearchModel by
 * hand with a row's values and pass it to the functions of FindHighlights, which work out their
 * answer from the model's state.
 */
#include "text/searchmodel.h"
#include "views/find/findhighlights.h"

#include <QtTest>

class TestFindHighlights : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void paintsTheShownNote_data();
    void paintsTheShownNote();
    void marksTheTabsWithHits_data();
    void marksTheTabsWithHits();
};

namespace {

// Fixed ids, so that the hits below can name their notes and every run is the same.
const QUuid shown = QUuid::fromString(QStringLiteral("11111111-1111-1111-1111-111111111111"));
const QUuid other = QUuid::fromString(QStringLiteral("22222222-2222-2222-2222-222222222222"));

// Hits at 0, 10 and 20 (length 3) in the shown note, then two in another note.
const QList<SearchMatch> hits { { shown, 0, 3 }, { shown, 10, 3 }, { shown, 20, 3 },
    { other, 0, 3 }, { other, 5, 3 } };

// Both give a highlight of length 3, like the hits, so a row needs to name just the position and
// the colour.
FindHighlight current(qint64 at) { return { at, 3, FindHighlights::currentColour() }; }
FindHighlight pale(qint64 at) { return { at, 3, FindHighlights::otherColour() }; }

} // namespace

void TestFindHighlights::paintsTheShownNote_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("query");
    QTest::addColumn<qint64>("currentIndex");
    QTest::addColumn<qint64>("shownLength");
    QTest::addColumn<QList<FindHighlight>>("expected");
    QTest::newRow("current in the shown note")
        << true << QStringLiteral("abc") << qint64(1) << qint64(100)
        << QList<FindHighlight> { pale(0), current(10), pale(20) };
    // Index 4 is the last hit of the list and lies in the other note, so none of the three shown
    // here is the current one.
    QTest::newRow("current in another note: all pale")
        << true << QStringLiteral("abc") << qint64(4) << qint64(100)
        << QList<FindHighlight> { pale(0), pale(10), pale(20) };
    // The hit at 20 with length 3 ends at 23, past a text of 22, and is dropped although it is the
    // current one. No other hit takes over its colour.
    QTest::newRow("hits past the shown text are skipped")
        << true << QStringLiteral("abc") << qint64(2) << qint64(22)
        << QList<FindHighlight> { pale(0), pale(10) };
    // Here 20 + 3 is exactly the length of 23, so the hit still fits.
    QTest::newRow("a hit ending at the end is painted")
        << true << QStringLiteral("abc") << qint64(2) << qint64(23)
        << QList<FindHighlight> { pale(0), pale(10), current(20) };
    QTest::newRow("search closed")
        << false << QStringLiteral("abc") << qint64(0) << qint64(100) << QList<FindHighlight>();
    QTest::newRow("empty query") << true << QString() << qint64(0) << qint64(100)
                                 << QList<FindHighlight>();
}

void TestFindHighlights::paintsTheShownNote()
{
    QFETCH(bool, active);
    QFETCH(QString, query);
    QFETCH(qint64, currentIndex);
    QFETCH(qint64, shownLength);
    QFETCH(QList<FindHighlight>, expected);
    SearchModel search;
    search.setQuery(query);
    search.setMatches(hits, std::nullopt, false);
    // The index points into the list of hits, so it is set after them.
    search.setCurrentIndex(currentIndex);
    search.setActive(active);
    const QList<FindHighlight> painted = FindHighlights::forShownNote(search, shown, shownLength);
    QCOMPARE(painted, expected);
    // Holds for every row: one current hit at most, and none where it lies in another note, past
    // the text, or where nothing is painted.
    QVERIFY(std::count_if(painted.cbegin(), painted.cend(), [](const FindHighlight &h) {
        return h.colour == FindHighlights::currentColour();
    }) <= 1);
}

void TestFindHighlights::marksTheTabsWithHits_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<SearchMatch>>("matches");
    // An empty optional means that no search is on and tabs are not marked at all; an empty set
    // means a search that found nothing. The two must not be confused.
    QTest::addColumn<std::optional<QSet<QUuid>>>("marked");
    QTest::newRow("no search") << false << QString() << QList<SearchMatch>()
                               << std::optional<QSet<QUuid>>();
    QTest::newRow("empty query") << true << QString() << QList<SearchMatch>()
                                 << std::optional<QSet<QUuid>>();
    QTest::newRow("no hits: every tab dims")
        << true << QStringLiteral("zzz") << QList<SearchMatch>()
        << std::optional<QSet<QUuid>>(QSet<QUuid>());
    // Five hits give two ids, since a set holds each note once.
    QTest::newRow("the tabs with hits")
        << true << QStringLiteral("abc") << hits << std::optional<QSet<QUuid>>({ shown, other });
}

void TestFindHighlights::marksTheTabsWithHits()
{
    QFETCH(bool, active);
    QFETCH(QString, query);
    QFETCH(QList<SearchMatch>, matches);
    QFETCH(std::optional<QSet<QUuid>>, marked);
    SearchModel search;
    search.setActive(active);
    search.setQuery(query);
    search.setMatches(matches, std::nullopt, false);
    QCOMPARE(FindHighlights::markedTabs(search), marked);
}

// Colours and ids need no window, so a main without the GUI is enough.
QTEST_GUILESS_MAIN(TestFindHighlights)
#include "tst_findhighlights.moc"
