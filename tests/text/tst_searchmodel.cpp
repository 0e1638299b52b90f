/*
 * Drives a SearchModel through its calls and reads back both its state and the signals it sends.
 * The model keeps an active flag, a query, a list of matches and the index of the current one, and
 * it is handed the matches, so no text is searched here. setMatches replaces the list, picks the
 * index from an anchor or from the index before, and may request a jump. Change signals are
 * expected for real changes only, while focus and jump requests may repeat. Where a test needs a
 * starting state, the spies are attached after it, so that their counts cover just the step under
 * test.
 */
#include "text/searchmodel.h"

#include <QSignalSpy>
#include <QtTest>

using Anchor = std::optional<SearchAnchor>;
// Lets an optional anchor be a column of test data.
Q_DECLARE_METATYPE(Anchor)

namespace {

const QUuid tabA = QUuid::fromString(u"{00000000-0000-0000-0000-00000000000a}");
const QUuid tabB = QUuid::fromString(u"{00000000-0000-0000-0000-00000000000b}");
const QUuid tabC = QUuid::fromString(u"{00000000-0000-0000-0000-00000000000c}");

// The hits start 10 apart, so hits(4) lie at 0, 10, 20 and 30. The anchor positions and expected
// indexes below depend on this spacing.
QList<SearchMatch> hits(qsizetype count, const QUuid &tab = tabA)
{
    QList<SearchMatch> result;
    for (qsizetype i = 0; i < count; ++i) {
        result.append({ tab, i * 10, 3 });
    }
    return result;
}

// B's hits at 0, 10, 20, then C's at 0 and 10.
QList<SearchMatch> hitsInBThenC() { return hits(3, tabB) + hits(2, tabC); }

} // namespace

class TestSearchModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsInactiveAndEmpty();
    void openAlwaysRequestsFocus();
    void closeClearsEverythingAndRequestsNothing();
    void equalAssignmentsStaySilent();
    void setMatchesChoosesCurrent_data();
    void setMatchesChoosesCurrent();
    void jumpOnlyWithHits_data();
    void jumpOnlyWithHits();
    void advanceWrapsAround_data();
    void advanceWrapsAround();
    void advanceWithoutHitsDoesNothing();
    void currentAndMatchingTabs();
    void slotsSeeFinishedChanges();
};

void TestSearchModel::startsInactiveAndEmpty()
{
    SearchModel model;
    QVERIFY(!model.isActive());
    QVERIFY(model.query().isEmpty());
    QVERIFY(model.matches().isEmpty());
    // Index 0 stands for the first hit as well as for no hit at all; current() is what tells the
    // two apart.
    QCOMPARE(model.currentIndex(), 0);
    QVERIFY(!model.current());
    QVERIFY(model.matchingTabIDs().isEmpty());
}

void TestSearchModel::openAlwaysRequestsFocus()
{
    SearchModel model;
    QSignalSpy active(&model, &SearchModel::activeChanged);
    QSignalSpy focus(&model, &SearchModel::focusRequested);
    model.open();
    model.open();
    QVERIFY(model.isActive());
    // The second open finds the model active already, so only the focus request is sent again.
    QCOMPARE(focus.count(), 2);
    QCOMPARE(active.count(), 1);
}

void TestSearchModel::closeClearsEverythingAndRequestsNothing()
{
    SearchModel model;
    model.open();
    model.setQuery(u"abc"_qs);
    // The anchor at 25 lies past the hits at 0, 10 and 20, so the one at 30 becomes current, with
    // index 3. Starting from an index other than 0 is what makes the reset in close show up as a
    // signal.
    model.setMatches(hits(4), SearchAnchor { tabA, 25 }, true);
    QCOMPARE(model.currentIndex(), 3);
    QSignalSpy query(&model, &SearchModel::queryChanged);
    QSignalSpy matches(&model, &SearchModel::matchesChanged);
    QSignalSpy index(&model, &SearchModel::currentIndexChanged);
    QSignalSpy focus(&model, &SearchModel::focusRequested);
    QSignalSpy jump(&model, &SearchModel::jumpRequested);

    model.close();
    QVERIFY(!model.isActive());
    QVERIFY(model.query().isEmpty());
    QVERIFY(model.matches().isEmpty());
    QCOMPARE(model.currentIndex(), 0);
    // Query, list and index each really change here, and each is announced once.
    QCOMPARE(query.count(), 1);
    QCOMPARE(matches.count(), 1);
    QCOMPARE(index.count(), 1);
    QCOMPARE(focus.count(), 0);
    QCOMPARE(jump.count(), 0);
}

void TestSearchModel::equalAssignmentsStaySilent()
{
    SearchModel model;
    model.setActive(true);
    model.setQuery(u"x"_qs);
    model.setMatches(hits(2), std::nullopt, false);
    model.setCurrentIndex(1);
    // The model already holds the values assigned below, so a count above 0 would mean a signal
    // without a change.
    QSignalSpy active(&model, &SearchModel::activeChanged);
    QSignalSpy query(&model, &SearchModel::queryChanged);
    QSignalSpy matches(&model, &SearchModel::matchesChanged);
    QSignalSpy index(&model, &SearchModel::currentIndexChanged);
    model.setActive(true);
    model.setQuery(u"x"_qs);
    model.setMatches(hits(2), std::nullopt, false);
    model.setCurrentIndex(1);
    model.setCurrentIndex(7); // clamps to the last hit, which is current already
    QCOMPARE(active.count() + query.count() + matches.count() + index.count(), 0);
}

void TestSearchModel::setMatchesChoosesCurrent_data()
{
    QTest::addColumn<qint64>("before");
    QTest::addColumn<QList<SearchMatch>>("matches");
    QTest::addColumn<Anchor>("anchor");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("no anchor keeps the index") << qint64(2) << hits(5) << Anchor() << qint64(2);
    // Index 5 does not exist in a list of 3, so it drops to the last one, 2.
    QTest::newRow("no anchor, 5 to the last of 3") << qint64(5) << hits(3) << Anchor() << qint64(2);
    QTest::newRow("no anchor, no hits") << qint64(5) << hits(0) << Anchor() << qint64(0);
    // In this list tab B has the indexes 0 to 2 and tab C has 3 and 4. From position 5 in B the
    // next hit is the one at 10, index 1.
    QTest::newRow("caret before a hit of the tab")
        << qint64(0) << hitsInBThenC() << Anchor(SearchAnchor { tabB, 5 }) << qint64(1);
    // A hit that starts exactly at the caret counts, so position 10 gives index 1 and not the hit
    // at 20.
    QTest::newRow("caret on a hit")
        << qint64(0) << hitsInBThenC() << Anchor(SearchAnchor { tabB, 10 }) << qint64(1);
    // Position 21 is past the start of B's last hit at 20. The choice goes back to B's first hit,
    // index 0, and not on to C at index 3.
    QTest::newRow("caret after the tab's last hit wraps within the tab")
        << qint64(4) << hitsInBThenC() << Anchor(SearchAnchor { tabB, 21 }) << qint64(0);
    // C's hit at 0 lies before position 3, so its hit at 10 is chosen, which is index 4 in the
    // whole list.
    QTest::newRow("second tab") << qint64(0) << hitsInBThenC() << Anchor(SearchAnchor { tabC, 3 })
                                << qint64(4);
    // An anchor whose tab has no hits gives the first hit of the list; the index 4 from before is
    // not kept.
    QTest::newRow("tab without hits")
        << qint64(4) << hitsInBThenC() << Anchor(SearchAnchor { tabA, 0 }) << qint64(0);
    QTest::newRow("anchor with no hits")
        << qint64(4) << hits(0) << Anchor(SearchAnchor { tabB, 0 }) << qint64(0);
}

void TestSearchModel::setMatchesChoosesCurrent()
{
    QFETCH(qint64, before);
    QFETCH(QList<SearchMatch>, matches);
    QFETCH(Anchor, anchor);
    QFETCH(qint64, expected);

    SearchModel model;
    // Six hits make each starting index in the table, up to 5, a valid one. The comparison two
    // lines on confirms that it was not clamped.
    model.setMatches(hits(6), std::nullopt, false);
    model.setCurrentIndex(before);
    QCOMPARE(model.currentIndex(), before);
    QSignalSpy jump(&model, &SearchModel::jumpRequested);
    model.setMatches(matches, anchor, false);
    QCOMPARE(model.matches(), matches);
    QCOMPARE(model.currentIndex(), expected);
    QCOMPARE(jump.count(), 0);
}

void TestSearchModel::jumpOnlyWithHits_data()
{
    QTest::addColumn<QList<SearchMatch>>("matches");
    QTest::addColumn<bool>("jump");
    QTest::addColumn<qint64>("jumps");
    QTest::newRow("hits, jump") << hits(2) << true << qint64(1);
    QTest::newRow("hits, no jump") << hits(2) << false << qint64(0);
    // A requested jump is dropped when there is nothing to jump to.
    QTest::newRow("no hits, jump") << hits(0) << true << qint64(0);
}

void TestSearchModel::jumpOnlyWithHits()
{
    QFETCH(QList<SearchMatch>, matches);
    QFETCH(bool, jump);
    QFETCH(qint64, jumps);
    SearchModel model;
    QSignalSpy spy(&model, &SearchModel::jumpRequested);
    model.setMatches(matches, std::nullopt, jump);
    QCOMPARE(spy.count(), jumps);
    // The same list again still asks again: the request is the point, not a change.
    model.setMatches(matches, std::nullopt, jump);
    QCOMPARE(spy.count(), 2 * jumps);
}

void TestSearchModel::advanceWrapsAround_data()
{
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("by");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("next") << qsizetype(4) << qint64(1) << qint64(1) << qint64(2);
    QTest::newRow("previous") << qsizetype(4) << qint64(2) << qint64(-1) << qint64(1);
    // 0 - 1 is -1, and the % of C++ would leave it negative, so the wrap has to bring it up to 3.
    QTest::newRow("back from the first to the last")
        << qsizetype(4) << qint64(0) << qint64(-1) << qint64(3);
    QTest::newRow("on from the last to the first")
        << qsizetype(4) << qint64(3) << qint64(1) << qint64(0);
    QTest::newRow("single hit stays") << qsizetype(1) << qint64(0) << qint64(1) << qint64(0);
    QTest::newRow("single hit, back") << qsizetype(1) << qint64(0) << qint64(-1) << qint64(0);
    // 1 - 9 is -8, a multiple of 4, which lands on index 0.
    QTest::newRow("steps larger than the list")
        << qsizetype(4) << qint64(1) << qint64(-9) << qint64(0);
}

void TestSearchModel::advanceWrapsAround()
{
    QFETCH(qsizetype, count);
    QFETCH(qint64, from);
    QFETCH(qint64, by);
    QFETCH(qint64, expected);
    SearchModel model;
    model.setMatches(hits(count), std::nullopt, false);
    model.setCurrentIndex(from);
    QSignalSpy jump(&model, &SearchModel::jumpRequested);
    model.advance(by);
    QCOMPARE(model.currentIndex(), expected);
    // The jump is requested even where the index stays the same, as with a single hit.
    QCOMPARE(jump.count(), 1);
}

void TestSearchModel::advanceWithoutHitsDoesNothing()
{
    SearchModel model;
    QSignalSpy index(&model, &SearchModel::currentIndexChanged);
    QSignalSpy jump(&model, &SearchModel::jumpRequested);
    // An empty list leaves no length to wrap by, and a remainder by 0 is undefined, so advance has
    // to stop before computing one.
    model.advance(1);
    model.advance(-1);
    QCOMPARE(model.currentIndex(), 0);
    QCOMPARE(index.count() + jump.count(), 0);
}

void TestSearchModel::currentAndMatchingTabs()
{
    SearchModel model;
    // The anchor makes C's first hit current, which is index 3 of the list.
    model.setMatches(hitsInBThenC(), SearchAnchor { tabC, 0 }, false);
    // The parentheses keep the macro from splitting its arguments at the commas inside the braces.
    QCOMPARE(model.current(), (SearchMatch { tabC, 0, 3 }));
    // Five hits come down to two ids, as each tab is named once.
    QCOMPARE(model.matchingTabIDs(), (QSet<QUuid> { tabB, tabC }));
    model.setMatches({}, std::nullopt, false);
    QVERIFY(!model.current());
    QVERIFY(model.matchingTabIDs().isEmpty());
}

void TestSearchModel::slotsSeeFinishedChanges()
{
    SearchModel model;
    model.setMatches(hits(5), std::nullopt, false);
    model.setCurrentIndex(4);
    QStringList seen;
    // Notes what a slot can read from the model while a signal is being delivered: the location of
    // the current hit, or -1 without one, and the length of the list.
    const auto record = [&](const char *signal) {
        const auto current = model.current();
        seen.append(u"%1 %2/%3"_qs.arg(QLatin1StringView(signal))
                        .arg(current ? current->location : -1)
                        .arg(model.matches().size()));
    };
    connect(&model, &SearchModel::matchesChanged, this, [&] { record("matches"); });
    connect(&model, &SearchModel::currentIndexChanged, this, [&] { record("index"); });
    connect(&model, &SearchModel::jumpRequested, this, [&] { record("jump"); });
    // The list shrinks from 5 to 2, so index 4 becomes 1 and the current hit lies at 10. Each of
    // the three slots must already see "10/2", which holds only if list and index are both stored
    // before the first signal goes out. The comparison also fixes the order: matches, index, jump.
    model.setMatches(hits(2), std::nullopt, true);
    QCOMPARE(seen, (QStringList { u"matches 10/2"_qs, u"index 10/2"_qs, u"jump 10/2"_qs }));
}

QTEST_GUILESS_MAIN(TestSearchModel)
#include "tst_searchmodel.moc"
