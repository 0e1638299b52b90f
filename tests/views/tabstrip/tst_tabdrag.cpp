/*
 * Checks the arithmetic and the life of a tab drag without any window. The static functions are
 * fed plain numbers from data tables: which offsets the visible band allows, how an offset is
 * clamped, and which place it rounds to. The other tests drive a TabDrag through change, drop and
 * commit. They pass in the current list of tab ids at each of these steps, and the list stays
 * theirs to reorder once commit has returned a move. Each test makes its own TabDrag, so no drag
 * state carries over.
 */
#include "views/tabstrip/tabdrag.h"

#include <QtTest>

#include <limits>

using Frame = std::optional<QRectF>;
// QTest keeps table columns as meta types, so the optional rectangle is registered for addColumn
// and QFETCH.
Q_DECLARE_METATYPE(Frame)

namespace {

// Stands for a side without a limit.
constexpr double infinity = std::numeric_limits<double>::infinity();

QList<QUuid> freshTabs(int count)
{
    QList<QUuid> ids;
    for (int i = 0; i < count; ++i) {
        ids.append(QUuid::createUuid());
    }
    return ids;
}

// Five chips of 24 (pitch 31), all in view in a band at x 46.
TabBand fiveChipBand() { return { QRectF(46, 0, 161, 40), 24, 5, 0 }; }

} // namespace

class TestTabDrag : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void viewportBounds_data();
    void viewportBounds();
    void offsetAndTarget_data();
    void offsetAndTarget();
    void startsBeyondThreePointsOnEitherAxis_data();
    void startsBeyondThreePointsOnEitherAxis();
    void dragRightByFortyMovesOnePlace();
    void neighboursMakeRoom_data();
    void neighboursMakeRoom();
    void draggedChipStaysInsideTheVisibleBand();
    void verticalDragKeepsItsPlace();
    void vanishedTabEndsTheDragWithoutAMove();
};

void TestTabDrag::viewportBounds_data()
{
    QTest::addColumn<QRectF>("band");
    QTest::addColumn<Frame>("slot");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");

    // Chips keep 3 clear of the band's ends, here 49 to 193, so a chip of 24 can have its left
    // edge anywhere from 49 to 169.
    const QRectF band(46, 0, 150, 40);
    QTest::newRow("first chip at rest") << band << Frame(QRectF(49, 8, 24, 24)) << 0.0 << 120.0;
    // 49 - 111 = -62 to the left and 169 - 111 = 58 to the right.
    QTest::newRow("chip in the middle") << band << Frame(QRectF(111, 8, 24, 24)) << -62.0 << 58.0;
    QTest::newRow("chip at the right edge")
        << band << Frame(QRectF(169, 8, 24, 24)) << -120.0 << 0.0;
    // The left limit would come out as 49 - 40 = 9 and push the chip before the pointer has moved.
    // It is held at 0, so an offset of 0 is within the bounds even for a chip that is cut off.
    QTest::newRow("chip partly outside on the left")
        << band << Frame(QRectF(40, 8, 24, 24)) << 0.0 << 129.0;
    // The mirrored case: 169 - 180 = -11 is held at 0.
    QTest::newRow("chip partly outside on the right")
        << band << Frame(QRectF(180, 8, 24, 24)) << -131.0 << 0.0;
    // Without a band or a slot there is nothing to measure against, so neither side is limited.
    QTest::newRow("band not measured yet")
        << QRectF() << Frame(QRectF(49, 8, 24, 24)) << -infinity << infinity;
    QTest::newRow("no slot recorded") << band << Frame() << -infinity << infinity;
}

void TestTabDrag::viewportBounds()
{
    QFETCH(QRectF, band);
    QFETCH(Frame, slot);
    QFETCH(double, min);
    QFETCH(double, max);
    const TabDrag::Bounds bounds = TabDrag::viewportBounds(band, slot);
    QCOMPARE(bounds.min, min);
    QCOMPARE(bounds.max, max);
}

void TestTabDrag::offsetAndTarget_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<double>("viewportMax");
    QTest::addColumn<double>("offset");
    QTest::addColumn<qsizetype>("target");

    // Five chips, pitch 31.
    QTest::newRow("chip 1 right by 40") << 40.0 << qsizetype(1) << infinity << 40.0 << qsizetype(2);
    // 15.5 / 31 is exactly 0.5, the tie. Both directions must give a full place, or dragging left
    // would feel different from dragging right.
    QTest::newRow("half a pitch right rounds away from zero")
        << 15.5 << qsizetype(2) << infinity << 15.5 << qsizetype(3);
    QTest::newRow("half a pitch left rounds away from zero")
        << -15.5 << qsizetype(2) << infinity << -15.5 << qsizetype(1);
    QTest::newRow("just under half a pitch")
        << 15.4 << qsizetype(2) << infinity << 15.4 << qsizetype(2);
    // The row limits the offset as well as the band: chip 0 has no place to its left, so -50
    // becomes 0.
    QTest::newRow("first chip to the left stays")
        << -50.0 << qsizetype(0) << infinity << 0.0 << qsizetype(0);
    QTest::newRow("last chip to the right stays")
        << 50.0 << qsizetype(4) << infinity << 0.0 << qsizetype(4);
    // Chip 1 has three places to its right, 3 * 31 = 93.
    QTest::newRow("held at the row's end")
        << 500.0 << qsizetype(1) << infinity << 93.0 << qsizetype(4);
    // The band's limit of 20 is tighter than the row's 93, and 20 / 31 = 0.65 still rounds to one
    // place.
    QTest::newRow("held at the band's edge")
        << 80.0 << qsizetype(1) << 20.0 << 20.0 << qsizetype(2);
}

void TestTabDrag::offsetAndTarget()
{
    QFETCH(double, dx);
    QFETCH(qsizetype, index);
    QFETCH(double, viewportMax);
    QFETCH(double, offset);
    QFETCH(qsizetype, target);
    const double clamped = TabDrag::offsetFor(dx, index, 5, 31, { -infinity, viewportMax });
    QCOMPARE(clamped, offset);
    // The target is worked out from the clamped offset, not from dx, so it agrees with where the
    // chip is shown.
    QCOMPARE(TabDrag::targetFor(clamped, index, 5, 31), target);
}

void TestTabDrag::startsBeyondThreePointsOnEitherAxis_data()
{
    QTest::addColumn<QPointF>("translation");
    QTest::addColumn<bool>("starts");
    QTest::newRow("3 right is a click") << QPointF(3, 0) << false;
    QTest::newRow("3.5 right drags") << QPointF(3.5, 0) << true;
    QTest::newRow("3.5 left drags") << QPointF(-3.5, 0) << true;
    // The axes are measured separately: the distance is about 4.2, but neither axis passes 3.
    QTest::newRow("3 on both axes is a click") << QPointF(3, -3) << false;
    QTest::newRow("3.5 down drags") << QPointF(0, 3.5) << true;
}

void TestTabDrag::startsBeyondThreePointsOnEitherAxis()
{
    QFETCH(QPointF, translation);
    QFETCH(bool, starts);
    const QList<QUuid> ids = freshTabs(5);
    TabDrag drag;
    QCOMPARE(drag.change(ids[1], translation, ids, fiveChipBand()).started, starts);
    QCOMPARE(drag.draggingTabID().has_value(), starts);
    // NotDragging is how a caller can tell a click from a drag at the release.
    QCOMPARE(drag.drop(ids[1], ids, 31) == TabDrag::Drop::NotDragging, !starts);
}

void TestTabDrag::dragRightByFortyMovesOnePlace()
{
    QList<QUuid> ids = freshTabs(5);
    const QList<QUuid> before = ids;
    TabDrag drag;
    // 4 passes the threshold, but 4 / 31 rounds to no place, so the target first changes with the
    // next call. Translations count from the press: the offset ends at 40, not 44.
    drag.change(ids[1], { 4, 0 }, ids, fiveChipBand());
    const TabDrag::Change change = drag.change(ids[1], { 40, 0 }, ids, fiveChipBand());
    QVERIFY(change.targetChanged);
    QCOMPARE(drag.dragOffset(), 40.0);
    QCOMPARE(drag.dragTargetIndex(), qsizetype(2));
    QCOMPARE(drag.reorderOffset(ids[2], ids, 31), -31.0);

    QCOMPARE(drag.drop(ids[1], ids, 31), TabDrag::Drop::Settling);
    QVERIFY(drag.isSettling());
    // While settling, the chip's offset is one whole place and no longer the pointer's 40, so it
    // comes to rest where the new order will put it.
    QCOMPARE(drag.reorderOffset(ids[1], ids, 31), 31.0);

    const auto move = drag.commit(ids);
    QVERIFY(move);
    QCOMPARE(move->id, before[1]);
    QCOMPARE(move->position, qsizetype(2));
    // commit only reports the move. Its position is the index the tab has afterwards, which is
    // what QList::move expects.
    ids.move(ids.indexOf(move->id), move->position);
    QCOMPARE(ids, (QList<QUuid> { before[0], before[2], before[1], before[3], before[4] }));
    QVERIFY(!drag.draggingTabID());
    // The offsets must be gone once the list is reordered, or the chips would be shifted a second
    // time on top of their new places.
    QCOMPARE(drag.reorderOffset(ids[0], ids, 31), 0.0);
}

void TestTabDrag::neighboursMakeRoom_data()
{
    QTest::addColumn<qsizetype>("from");
    QTest::addColumn<double>("dx");
    QTest::addColumn<QList<double>>("offsets");
    // 62 / 31 = 2 places. The chips passed over each shift one pitch into the gap, and the dragged
    // chip shows its own offset.
    QTest::newRow("1 to 3: 2 and 3 shift left")
        << qsizetype(1) << 62.0 << QList<double> { 0, 62, -31, -31, 0 };
    QTest::newRow("3 to 1: 1 and 2 shift right")
        << qsizetype(3) << -62.0 << QList<double> { 0, 31, 31, -62, 0 };
    QTest::newRow("no place yet") << qsizetype(2) << 10.0 << QList<double> { 0, 0, 10, 0, 0 };
}

void TestTabDrag::neighboursMakeRoom()
{
    QFETCH(qsizetype, from);
    QFETCH(double, dx);
    QFETCH(QList<double>, offsets);
    const QList<QUuid> ids = freshTabs(5);
    TabDrag drag;
    // A single change both starts the drag and applies its offset.
    drag.change(ids[from], { dx, 0 }, ids, fiveChipBand());
    QList<double> actual;
    for (const QUuid &id : ids) {
        actual.append(drag.reorderOffset(id, ids, 31));
    }
    QCOMPARE(actual, offsets);
}

void TestTabDrag::draggedChipStaysInsideTheVisibleBand()
{
    // Ten chips, the band shows the first five and a bit: chip 4 goes no further than 3 inside
    // the band's right edge, which is one place.
    const QList<QUuid> ids = freshTabs(10);
    const TabBand band { QRectF(46, 0, 170, 40), 24, 10, 0 };
    TabDrag drag;
    drag.change(ids[4], { 200, 0 }, ids, band);
    // 216 - 197 - 3 = 16, and 16 / 31 = 0.52 just rounds up to one place.
    QCOMPARE(drag.viewport().max, 46 + 170 - (46 + 3 + 4 * 31 + 24) - 3.0);
    QCOMPARE(drag.dragOffset(), drag.viewport().max);
    QCOMPARE(drag.dragTargetIndex(), qsizetype(5));

    // The chip at the right edge cannot be dragged right at all.
    TabDrag atEdge;
    // This band ends at 200 and the chip at 197, so the margin of 3 leaves no room.
    const TabBand edgeBand { QRectF(46, 0, 154, 40), 24, 10, 0 };
    atEdge.change(ids[4], { 40, 0 }, ids, edgeBand);
    QCOMPARE(atEdge.dragOffset(), 0.0);
    QCOMPARE(atEdge.dragTargetIndex(), qsizetype(4));
}

void TestTabDrag::verticalDragKeepsItsPlace()
{
    const QList<QUuid> ids = freshTabs(5);
    TabDrag drag;
    QVERIFY(drag.change(ids[1], { 0, 10 }, ids, fiveChipBand()).started);
    QCOMPARE(drag.dragOffset(), 0.0);
    QCOMPARE(drag.dragTargetIndex(), qsizetype(1));
    QCOMPARE(drag.drop(ids[1], ids, 31), TabDrag::Drop::Settling);
    const auto move = drag.commit(ids);
    // A drag that ends where it began still yields a move, to the place the tab already has.
    QVERIFY(move);
    QCOMPARE(move->position, qsizetype(1));
}

void TestTabDrag::vanishedTabEndsTheDragWithoutAMove()
{
    QList<QUuid> ids = freshTabs(5);
    const QUuid dragged = ids[1];
    TabDrag drag;
    drag.change(dragged, { 40, 0 }, ids, fiveChipBand());
    ids.removeAt(1);
    // With the dragged tab missing from the list, the neighbours go back to their places at once.
    QCOMPARE(drag.reorderOffset(ids[1], ids, 31), 0.0);
    // Movement for the vanished tab changes nothing.
    QCOMPARE(drag.change(dragged, { 80, 0 }, ids, fiveChipBand()).targetChanged, false);
    // The last offset stays until the drop, which is what clears the drag.
    QCOMPARE(drag.dragOffset(), 40.0);
    QCOMPARE(drag.drop(dragged, ids, 31), TabDrag::Drop::Vanished);
    QVERIFY(!drag.draggingTabID());
    QCOMPARE(drag.dragOffset(), 0.0);
    QVERIFY(!drag.commit(ids));
}

QTEST_GUILESS_MAIN(TestTabDrag)
#include "tst_tabdrag.moc"
