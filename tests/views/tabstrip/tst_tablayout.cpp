/*
 * Checks the geometry of the tab strip as pure numbers: from a width and a tab count to the chip
 * size and band width, from these to the frames of the strip's parts, and from the frames to what
 * the close button accepts as a click. Chips are 24 wide while they fit, shrink down to 16, and
 * then the band gives up room for two arrows. The expected values are tied together by fixed sums,
 * so a change to one margin shows up in several rows.
 */
#include "views/tabstrip/tablayout.h"

#include <QtTest>

// Needed for the optional arrow frames to serve as columns of a data table.
Q_DECLARE_METATYPE(std::optional<QRectF>)

class TestTabLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layoutForWidthAndCount_data();
    void layoutForWidthAndCount();
    void oneTabMoreThanFitsAddsTheArrows();
    void stripFrames_data();
    void stripFrames();
    void closeButtonTakesClicksInALargerCircle_data();
    void closeButtonTakesClicksInALargerCircle();
};

void TestTabLayout::layoutForWidthAndCount_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<double>("side");
    QTest::addColumn<double>("areaWidth");
    QTest::addColumn<bool>("arrows");

    // A band holds its chips, gaps of 7 between them and 3 at either end: 24 + 6 = 30 for one tab,
    // and 8 * 24 + 7 * 7 + 6 = 247 for eight.
    QTest::newRow("390, one tab") << 390.0 << qsizetype(1) << 24.0 << 30.0 << false;
    QTest::newRow("390, 8 tabs") << 390.0 << qsizetype(8) << 24.0 << 247.0 << false;
    // The parts around the band take 98, which leaves 292. Less 11 gaps and the ends that is 292 -
    // 77 - 6 = 209, shared by 12 chips of about 17.4.
    QTest::newRow("390, 12 tabs shrink") << 390.0 << qsizetype(12) << 209.0 / 12 << 292.0 << false;
    // Even at 16 the chips need 13 * 16 + 12 * 7 + 6 = 298, more than 292. The arrows then take 44
    // and leave 248, whatever the count.
    QTest::newRow("390, 13 tabs need arrows") << 390.0 << qsizetype(13) << 16.0 << 248.0 << true;
    QTest::newRow("390, 20 tabs") << 390.0 << qsizetype(20) << 16.0 << 248.0 << true;
    QTest::newRow("390, 500 tabs") << 390.0 << qsizetype(500) << 16.0 << 248.0 << true;
    // Only 1 is left for the band, less than the arrows take, so its width stops at 0 instead of
    // going negative.
    QTest::newRow("99, one tab: arrows, no band") << 99.0 << qsizetype(1) << 24.0 << 0.0 << true;
    // With nothing left at all there are no arrows either.
    QTest::newRow("98, three tabs: nothing left") << 98.0 << qsizetype(3) << 24.0 << 0.0 << false;
    // No tabs, a negative count and a negative width all give an empty band and the full chip
    // size.
    QTest::newRow("no tabs") << 390.0 << qsizetype(0) << 24.0 << 0.0 << false;
    QTest::newRow("negative count") << 390.0 << qsizetype(-4) << 24.0 << 0.0 << false;
    QTest::newRow("negative width") << -50.0 << qsizetype(3) << 24.0 << 0.0 << false;
    // 396 - 98 = 298 is just what 13 chips of 16 need, so the limit itself still counts as
    // fitting.
    QTest::newRow("exactly 13 chips of 16 fit") << 396.0 << qsizetype(13) << 16.0 << 298.0 << false;
    QTest::newRow("very wide") << 1e9 << qsizetype(2) << 24.0 << 61.0 << false;
}

void TestTabLayout::layoutForWidthAndCount()
{
    QFETCH(double, width);
    QFETCH(qsizetype, count);
    QFETCH(double, side);
    QFETCH(double, areaWidth);
    QFETCH(bool, arrows);

    const TabLayout layout = tabLayout(width, count);
    QCOMPARE(layout.side, side);
    QCOMPARE(layout.areaWidth, areaWidth);
    QCOMPARE(layout.showsArrows, arrows);
}

void TestTabLayout::oneTabMoreThanFitsAddsTheArrows()
{
    const TabLayout fits = tabLayout(396, 13);
    const TabLayout over = tabLayout(396, 14);
    QVERIFY(!fits.showsArrows);
    QVERIFY(over.showsArrows);
    QCOMPARE(over.side, 16.0);
    // Both bands start from 298; the arrows account for the whole difference, 298 - 254.
    QCOMPARE(fits.areaWidth - over.areaWidth, 44.0);
}

void TestTabLayout::stripFrames_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<std::optional<QRectF>>("leftArrow");
    QTest::addColumn<QRectF>("band");
    QTest::addColumn<std::optional<QRectF>>("rightArrow");
    QTest::addColumn<QRectF>("plus");
    QTest::addColumn<QRectF>("filler");

    // The band ends at 46 + 292 = 338. The plus button follows after 4, the filler 8 after that
    // button, and the filler stops 8 short of the width, at 382.
    QTest::newRow("12 tabs fill the band")
        << 390.0 << qsizetype(12) << std::optional<QRectF>() << QRectF(46, 0, 292, 40)
        << std::optional<QRectF>() << QRectF(342, 8, 24, 24) << QRectF(374, 0, 8, 40);
    QTest::newRow("one tab leaves a wide filler")
        << 390.0 << qsizetype(1) << std::optional<QRectF>() << QRectF(46, 0, 30, 40)
        << std::optional<QRectF>() << QRectF(80, 8, 24, 24) << QRectF(112, 0, 270, 40);
    // Each arrow takes 14 and a gap of 8 to the band, 44 for both. The plus button therefore stays
    // at 342, as without arrows.
    QTest::newRow("13 tabs with arrows")
        << 390.0 << qsizetype(13) << std::optional(QRectF(46, 9, 14, 22)) << QRectF(68, 0, 248, 40)
        << std::optional(QRectF(324, 9, 14, 22)) << QRectF(342, 8, 24, 24) << QRectF(374, 0, 8, 40);
    // The filler would end at 52, before its start at 82, so its width is held at 0.
    QTest::newRow("too narrow: no filler")
        << 60.0 << qsizetype(0) << std::optional<QRectF>() << QRectF(46, 0, 0, 40)
        << std::optional<QRectF>() << QRectF(50, 8, 24, 24) << QRectF(82, 0, 0, 40);
}

void TestTabLayout::stripFrames()
{
    QFETCH(double, width);
    QFETCH(qsizetype, count);
    QFETCH(std::optional<QRectF>, leftArrow);
    QFETCH(QRectF, band);
    QFETCH(std::optional<QRectF>, rightArrow);
    QFETCH(QRectF, plus);
    QFETCH(QRectF, filler);

    const TabStripFrames frames = tabStripFrames(width, tabLayout(width, count));
    // The close button's frames are the same in every row; they depend on neither width nor count.
    QCOMPARE(frames.closePadding, QRectF(0, 0, 38, 40));
    QCOMPARE(frames.closeButton, QRectF(12, 12, 16, 16));
    QCOMPARE(frames.leftArrow, leftArrow);
    QCOMPARE(frames.band, band);
    QCOMPARE(frames.rightArrow, rightArrow);
    QCOMPARE(frames.plusButton, plus);
    QCOMPARE(frames.filler, filler);
}

void TestTabLayout::closeButtonTakesClicksInALargerCircle_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<bool>("hit");
    QTest::newRow("centre") << QPointF(20, 20) << true;
    // The circle has a radius of 8 around (20, 20), so clicks count up to 8 * 1.8 = 14.4 from
    // there: 14 is inside, 14.5 is not.
    QTest::newRow("outside the circle, inside 1.8 times") << QPointF(34, 20) << true;
    QTest::newRow("just beyond 1.8 times") << QPointF(34.5, 20) << false;
    // The area is round: 10 on both axes is a distance of 14.1 and hits, 11 on both is 15.6 and
    // misses.
    QTest::newRow("diagonal inside") << QPointF(30, 30) << true;
    QTest::newRow("diagonal corner of the padding") << QPointF(31, 31) << false;
    QTest::newRow("leading padding") << QPointF(2, 20) << false;
}

void TestTabLayout::closeButtonTakesClicksInALargerCircle()
{
    QFETCH(QPointF, pos);
    QFETCH(bool, hit);
    QCOMPARE(closeButtonHit(tabStripFrames(390, tabLayout(390, 3)), pos), hit);
}

QTEST_GUILESS_MAIN(TestTabLayout)
#include "tst_tablayout.moc"
