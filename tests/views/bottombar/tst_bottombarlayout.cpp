/*
 * Checks the arithmetic that places the bottom bar's buttons and grips for a given width and given
 * word widths, without any widget or font. The expected numbers follow one row from left to right:
 * Copy, the two size buttons, Paper, a grip, Archive, a grip and the four transform words. A full
 * row is used where it fits, else a compact one, and below the compact ideal first the words'
 * padding and then the grips shrink. The fixed widths in words make the full ideal 484 and the
 * compact one 396, on which the data rows rest.
 */
#include "views/bottombar/bottombarlayout.h"

#include <QtTest>

namespace {

// "Copy", "AB", "Ab", "ab", "Remove breaks" at about their width in the pill font.
const BarWordWidths words { 28, { 17, 16, 14, 82 } };

} // namespace

// Lets the struct travel in a QVariant, which addColumn and QFETCH need. It has to stand at global
// scope, ahead of its first use.
Q_DECLARE_METATYPE(BarWordWidths)

class TestBottomBarLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void idealWidths();
    void layoutChosenByWidth_data();
    void layoutChosenByWidth();
    void gaps_data();
    void gaps();
    void gripsShareTheFreeWidth();
    void tooNarrowForEither_data();
    void tooNarrowForEither();
};

void TestBottomBarLayout::idealWidths()
{
    // 8 + copy + 7 + 14 + 24 + 7 + 24 + 7 + 14 + 24 + 7 + 4 + 7 + 24 + 7 + 4 + 7 + transforms + 8
    const int full = 8 + (9 + 15 + 4 + 28 + 9) + 7 + 14 + 24 + 7 + 24 + 7 + 14 + 24 + 7 + 4 + 7 + 24
        + 7 + 4 + 7 + (35 + 34 + 32 + 100 + 3 * 7) + 8;
    QCOMPARE(bottomBarIdealWidth(false, words), full);
    // Copy shrinks to a 24 square, the extra group gap from 14 to 7, word padding from 9 to 6 and
    // the gaps between words from 7 to 4. The sum is 396.
    const int compact = 8 + 24 + 7 + 7 + 24 + 7 + 24 + 7 + 7 + 24 + 7 + 4 + 7 + 24 + 7 + 4 + 7
        + (29 + 28 + 26 + 94 + 3 * 4) + 8;
    QCOMPARE(bottomBarIdealWidth(true, words), compact);
}

void TestBottomBarLayout::layoutChosenByWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("compact");
    const int full = bottomBarIdealWidth(false, words);
    QTest::newRow("wide window") << 800 << false;
    // The limit belongs to the full row: 484 is full, 483 is compact.
    QTest::newRow("exactly the full row") << full << false;
    QTest::newRow("one pixel short of the full row") << full - 1 << true;
    // 390 is 6 below the compact ideal, so the right-end check holds here because the words give
    // up padding.
    QTest::newRow("the narrowest window") << 390 << true;
}

void TestBottomBarLayout::layoutChosenByWidth()
{
    QFETCH(int, width);
    QFETCH(bool, compact);
    const BottomBarLayout layout = bottomBarLayout(width, words);
    QCOMPARE(layout.compact, compact);
    // The transforms are pushed to the right end, 8 in.
    QCOMPARE(layout.button(BarButton::RemoveLineBreaks).right() + 1, width - 8);
    QCOMPARE(layout.button(BarButton::Copy).left(), 8);
    for (const QRect &button : layout.buttons) {
        QCOMPARE(button.height(), 24);
        QCOMPARE(button.top(), 8);
    }
}

void TestBottomBarLayout::gaps_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("groupGap");
    QTest::addColumn<int>("transformGap");
    QTest::addColumn<int>("wordPadding");
    QTest::addColumn<int>("copyWidth");
    // Both widths lie at or above their ideal, 600 over 484 and 400 over 396, so no padding has
    // been squeezed yet.
    QTest::newRow("full") << 600 << 14 << 7 << 9 << 9 + 15 + 4 + 28 + 9;
    QTest::newRow("compact") << 400 << 7 << 4 << 6 << 24;
}

void TestBottomBarLayout::gaps()
{
    QFETCH(int, width);
    QFETCH(int, groupGap);
    QFETCH(int, transformGap);
    QFETCH(int, wordPadding);
    QFETCH(int, copyWidth);
    const BottomBarLayout layout = bottomBarLayout(width, words);
    const auto gapBefore = [&](BarButton left, BarButton right) {
        // QRect::right() is the last pixel inside, hence the extra 1. In the full row Copy covers
        // 8 to 72 and the next button starts at 94: 94 - 72 - 1 = 21, which is 7 + 14.
        return layout.button(right).left() - layout.button(left).right() - 1;
    };
    QCOMPARE(layout.button(BarButton::Copy).width(), copyWidth);
    QCOMPARE(gapBefore(BarButton::Copy, BarButton::SmallerText), 7 + groupGap);
    QCOMPARE(gapBefore(BarButton::SmallerText, BarButton::LargerText), 7);
    QCOMPARE(gapBefore(BarButton::LargerText, BarButton::Paper), 7 + groupGap);
    QCOMPARE(gapBefore(BarButton::UpperCase, BarButton::SentenceCase), transformGap);
    QCOMPARE(gapBefore(BarButton::SentenceCase, BarButton::LowerCase), transformGap);
    QCOMPARE(gapBefore(BarButton::LowerCase, BarButton::RemoveLineBreaks), transformGap);
    QCOMPARE(layout.button(BarButton::UpperCase).width(), 2 * wordPadding + 17);
    QCOMPARE(layout.button(BarButton::RemoveLineBreaks).width(), 2 * wordPadding + 82);
    for (const BarButton square :
        { BarButton::SmallerText, BarButton::LargerText, BarButton::Paper, BarButton::Archive }) {
        QCOMPARE(layout.button(square).size(), QSize(24, 24));
    }
}

void TestBottomBarLayout::gripsShareTheFreeWidth()
{
    // Odd on purpose: the grips share 4 + 4 + 101 = 109, which cannot be halved, so 54 and 55 must
    // be accepted.
    const int free = 101;
    const BottomBarLayout layout = bottomBarLayout(bottomBarIdealWidth(false, words) + free, words);
    const auto &[before, after] = layout.grips;
    QCOMPARE(before.width() + after.width(), 4 + 4 + free);
    QVERIFY(qAbs(before.width() - after.width()) <= 1);
    QCOMPARE(before.height(), 40);
    // Each grip fills the space between its neighbours but for the row's spacing.
    QCOMPARE(before.left(), layout.button(BarButton::Paper).right() + 1 + 7);
    QCOMPARE(layout.button(BarButton::Archive).left(), before.right() + 1 + 7);
    QCOMPARE(after.left(), layout.button(BarButton::Archive).right() + 1 + 7);
    QCOMPARE(layout.button(BarButton::UpperCase).left(), after.right() + 1 + 7);
}

void TestBottomBarLayout::tooNarrowForEither_data()
{
    QTest::addColumn<BarWordWidths>("wordWidths");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("grips");
    QTest::addColumn<QList<int>>("transformWidths");
    QTest::addColumn<bool>("fits");
    // Compact ideal 396: 6 short.
    QTest::newRow("the transform words give up padding")
        << words << 390 << 8 << QList<int> { 27, 26, 25, 93 } << true;
    // DejaVu Sans at 11.5 px: compact ideal 408, 18 short.
    const BarWordWidths dejaVu { 31, { 17, 16, 15, 93 } };
    // 18 over four words is 4 each with 2 left, which go to the first two: 29, 28, 27, 105 lose 5,
    // 5, 4, 4.
    QTest::newRow("DejaVu Sans fits the narrowest window")
        << dejaVu << 390 << 8 << QList<int> { 24, 23, 23, 101 } << true;
    // Padding can drop from 6 to 2 a side, 8 for each word and 32 in all. The last 2 of the 34
    // come from the grips, 8 becoming 6.
    QTest::newRow("then the grips their minimum")
        << words << 396 - 34 << 6 << QList<int> { 21, 20, 18, 86 } << true;
    // With padding at 2 and the grips at 0 the row still needs 396 - 32 - 8 = 356, so at 200 it
    // runs past the right edge.
    QTest::newRow("never below 2 a side")
        << words << 200 << 0 << QList<int> { 21, 20, 18, 86 } << false;
}

void TestBottomBarLayout::tooNarrowForEither()
{
    QFETCH(BarWordWidths, wordWidths);
    QFETCH(int, width);
    QFETCH(int, grips);
    QFETCH(QList<int>, transformWidths);
    QFETCH(bool, fits);
    const BottomBarLayout layout = bottomBarLayout(width, wordWidths);
    QVERIFY(layout.compact);
    QCOMPARE(layout.grips[0].width() + layout.grips[1].width(), grips);
    QList<int> widths;
    for (const BarButton transform : { BarButton::UpperCase, BarButton::SentenceCase,
             BarButton::LowerCase, BarButton::RemoveLineBreaks }) {
        widths.append(layout.button(transform).width());
    }
    QCOMPARE(widths, transformWidths);
    // Compared with fits rather than required, since the last data row expects the overrun.
    QCOMPARE(layout.button(BarButton::RemoveLineBreaks).right() + 1 == width - 8, fits);
}

// Rectangles and integers come from Qt Core, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestBottomBarLayout)
#include "tst_bottombarlayout.moc"
