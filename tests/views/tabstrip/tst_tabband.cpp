/*
 * Checks the arithmetic of a scrolling band of chips: how far the arrows page, which chip lies
 * under a point, which chips are in view and how far to scroll to reveal one. A TabBand is filled
 * with its frame, chip side, count and scroll position, so the rows are plain numbers. With chips
 * of 16, chip i starts at 3 + 23 * i from the band's left edge before scrolling. Twenty chips with
 * a margin of 3 at both ends take 459, so a band of 248 scrolls by at most 211.
 */
#include "views/tabstrip/tabband.h"

#include <QtTest>

using Position = std::optional<qsizetype>;
Q_DECLARE_METATYPE(Position)

namespace {

// The band of 390 px strip with arrows: 248 wide at x 68, chips of 16 (pitch 23).
TabBand arrowBand(qsizetype count, double scrollX, double width = 248)
{
    return { QRectF(68, 0, width, 40), 16, count, scrollX };
}

} // namespace

class TestTabBand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void arrowPaging_data();
    void arrowPaging();
    void indexAt_data();
    void indexAt();
    void visiblePositions_data();
    void visiblePositions();
    void scrollRevealing_data();
    void scrollRevealing();
};

void TestTabBand::arrowPaging_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<double>("scrollX");
    QTest::addColumn<int>("direction");
    QTest::addColumn<Position>("target");
    QTest::addColumn<double>("scrollAfter");

    // Ten pitches of 23 fit in 248 and a page is one less, 9, so the last of those chips stays in
    // view: 9 * 23 = 207.
    QTest::newRow("right from the start pages 9")
        << 248.0 << qsizetype(20) << 0.0 << 1 << Position(9) << 207.0;
    // 211 is nearest to chip 9, so the target is 9 + 9 = 18. Its own scroll, 18 * 23 = 414, lies
    // past the end and is cut to 211.
    QTest::newRow("right at the end: the band stops at its end")
        << 248.0 << qsizetype(20) << 211.0 << 1 << Position(18) << 211.0;
    QTest::newRow("right near the end of a short band: last chip")
        << 100.0 << qsizetype(20) << 359.0 << 1 << Position(19) << 359.0;
    QTest::newRow("left near the start: chip 0")
        << 248.0 << qsizetype(20) << 50.0 << -1 << Position(0) << 0.0;
    QTest::newRow("left from chip 9")
        << 248.0 << qsizetype(20) << 207.0 << -1 << Position(0) << 0.0;
    // The scroll of 54.5 plus the end margin of 3 is 57.5, or 2.5 pitches; this rounds to chip 3,
    // and 3 + 9 = 12.
    QTest::newRow("halfway between chips rounds away from zero")
        << 248.0 << qsizetype(500) << 23 * 2.5 - 3 << 1 << Position(12) << 276.0;
    QTest::newRow("500 tabs, deep in")
        << 248.0 << qsizetype(500) << 23.0 * 400 << 1 << Position(409) << 23.0 * 409;
    // A page is at least one chip, or the arrows would do nothing here.
    QTest::newRow("band narrower than a chip still pages by one")
        << 20.0 << qsizetype(5) << 0.0 << 1 << Position(1) << 23.0;
    QTest::newRow("no tabs") << 248.0 << qsizetype(0) << 0.0 << 1 << Position() << 0.0;
}

void TestTabBand::arrowPaging()
{
    QFETCH(double, width);
    QFETCH(qsizetype, count);
    QFETCH(double, scrollX);
    QFETCH(int, direction);
    QFETCH(Position, target);
    QFETCH(double, scrollAfter);

    const TabBand band = arrowBand(count, scrollX, width);
    QCOMPARE(band.arrowTarget(direction), target);
    // Without chips there is no target, so scrollAfter is not looked at.
    if (target) {
        QCOMPARE(band.scrollToLeading(*target), scrollAfter);
    }
}

void TestTabBand::indexAt_data()
{
    QTest::addColumn<double>("scrollX");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<Position>("position");

    // Eight chips of 24 in a band at x 46 (pitch 31), 8 to 32 high.
    QTest::newRow("first chip") << 0.0 << QPointF(50, 20) << Position(0);
    // The first chip spans 49 to 73 and the second starts at 80, so 75 falls between them.
    QTest::newRow("gap between chips") << 0.0 << QPointF(75, 20) << Position();
    QTest::newRow("second chip") << 0.0 << QPointF(81, 20) << Position(1);
    QTest::newRow("above the chips") << 0.0 << QPointF(50, 5) << Position();
    QTest::newRow("end margin") << 0.0 << QPointF(47, 20) << Position();
    QTest::newRow("after the last chip") << 0.0 << QPointF(290, 20) << Position();
    QTest::newRow("left of the band") << 0.0 << QPointF(40, 20) << Position();
    QTest::newRow("scrolled by one chip") << 31.0 << QPointF(50, 20) << Position(1);
    // Chip 1 now spans 40 to 64, but the band starts at 46, so a point at 44 hits nothing.
    QTest::newRow("part scrolled out of the band") << 40.0 << QPointF(44, 20) << Position();
}

void TestTabBand::indexAt()
{
    QFETCH(double, scrollX);
    QFETCH(QPointF, pos);
    QFETCH(Position, position);
    const TabBand band { QRectF(46, 0, 150, 40), 24, 8, scrollX };
    QCOMPARE(band.indexAt(pos), position);
}

void TestTabBand::visiblePositions_data()
{
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<double>("scrollX");
    QTest::addColumn<qsizetype>("first");
    QTest::addColumn<qsizetype>("last");

    // Chip 10 starts at 233 and is partly in view; chip 11 would start at 256, past the width of
    // 248.
    QTest::newRow("start of 500") << qsizetype(500) << 0.0 << qsizetype(0) << qsizetype(10);
    QTest::newRow("end of 500") << qsizetype(500) << arrowBand(500, 0).maximumScrollX()
                                << qsizetype(489) << qsizetype(499);
    // Chip 0 ends at 3 + 16 = 19, so at this scroll it only touches the edge and no longer counts.
    QTest::newRow("chip just scrolled out")
        << qsizetype(500) << 19.0 << qsizetype(1) << qsizetype(11);
    // A last position of -1, below the first, makes a loop from first to last run zero times.
    QTest::newRow("no tabs") << qsizetype(0) << 0.0 << qsizetype(0) << qsizetype(-1);
}

void TestTabBand::visiblePositions()
{
    QFETCH(qsizetype, count);
    QFETCH(double, scrollX);
    QFETCH(qsizetype, first);
    QFETCH(qsizetype, last);
    const auto visible = arrowBand(count, scrollX).visiblePositions();
    QCOMPARE(visible.first, first);
    QCOMPARE(visible.second, last);
}

void TestTabBand::scrollRevealing_data()
{
    QTest::addColumn<double>("scrollX");
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<double>("revealed");

    QTest::newRow("already in view") << 0.0 << qsizetype(3) << 0.0;
    // Chip 15 ends at 364; with the margin of 3 that gives 367 - 248 = 119, the smallest scroll
    // that shows it with its margin.
    QTest::newRow("beyond the right edge") << 0.0 << qsizetype(15) << 119.0;
    // Chip 2 starts at 49, and less the margin of 3 that is 46.
    QTest::newRow("beyond the left edge") << 119.0 << qsizetype(2) << 46.0;
    QTest::newRow("last chip: the band's end") << 0.0 << qsizetype(19) << 211.0;
    QTest::newRow("first chip: the band's start") << 211.0 << qsizetype(0) << 0.0;
}

void TestTabBand::scrollRevealing()
{
    QFETCH(double, scrollX);
    QFETCH(qsizetype, position);
    QFETCH(double, revealed);
    TabBand band = arrowBand(20, scrollX);
    QCOMPARE(band.scrollRevealing(position), revealed);
    // Applies the result, then checks that the chip lies whole within the band with the margin of
    // 3 on both sides.
    band.scrollX = revealed;
    const QRectF chip = band.chipFrame(position);
    QVERIFY(chip.left() >= band.frame.left() + 3 && chip.right() <= band.frame.right() - 3);
}

QTEST_GUILESS_MAIN(TestTabBand)
#include "tst_tabband.moc"
