/*
 * Checks the look of a tab chip as functions of its state: whether it takes a swatch colour, the
 * tones for fill, stroke and content mark, its scale while browsing or dragging, and the marks of
 * a search. The state is filled in order with colour index, paper, active, hovered and the search
 * match, where an empty match means that no search is running. Colour takes two decisions: the
 * paper chooses between coloured and neutral, and for a coloured chip the colour index picks the
 * swatch.
 */
#include "views/tabstrip/chiplook.h"

#include <QtTest>

using Index = std::optional<qint64>;
using Match = std::optional<bool>;
Q_DECLARE_METATYPE(Index)
Q_DECLARE_METATYPE(Match)

namespace {

// QColor keeps 16 bits a channel, so the 0-255 values survive to well within a hundredth.
bool sameColour(const QColor &colour, double red, double green, double blue)
{
    // On this scale two 16-bit steps are 255 / 65535, about 0.004, apart, so a tolerance of 0.01
    // absorbs the rounding.
    return qAbs(colour.redF() * 255 - red) < 0.01 && qAbs(colour.greenF() * 255 - green) < 0.01
        && qAbs(colour.blueF() * 255 - blue) < 0.01 && colour.alphaF() == 1.0f;
}

} // namespace

class TestChipLook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void colouredOrNeutral_data();
    void colouredOrNeutral();
    void tones_data();
    void tones();
    void scale_data();
    void scale();
    void searchMarks();
};

// A paper index colours the chip only when it names a swatch tone: 11 is a known paper but white,
// so it stays neutral. A chip that the search excludes turns neutral even with a swatch tone.
void TestChipLook::colouredOrNeutral_data()
{
    QTest::addColumn<Index>("paper");
    QTest::addColumn<Match>("matches");
    QTest::addColumn<bool>("coloured");
    QTest::newRow("no paper tone") << Index() << Match() << false;
    QTest::newRow("White tone") << Index(11) << Match() << false;
    QTest::newRow("Sand, a swatch tone") << Index(0) << Match() << true;
    QTest::newRow("Beige, swatch 26") << Index(8) << Match() << true;
    QTest::newRow("paper 17 outside the table") << Index(17) << Match() << false;
    QTest::newRow("paper -1") << Index(-1) << Match() << false;
    QTest::newRow("swatch tone, search matches") << Index(0) << Match(true) << true;
    QTest::newRow("swatch tone, search excludes") << Index(0) << Match(false) << false;
}

void TestChipLook::colouredOrNeutral()
{
    QFETCH(Index, paper);
    QFETCH(Match, matches);
    QFETCH(bool, coloured);
    QCOMPARE(isChipColoured({ 5, paper, false, false, matches }), coloured);
}

void TestChipLook::tones_data()
{
    QTest::addColumn<qint64>("colorIndex");
    QTest::addColumn<Index>("paper");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("hovered");
    // Nine numbers from 0 to 255: red, green and blue for the fill, then for the stroke, then for
    // the mark.
    QTest::addColumn<QList<double>>("fillStrokeMark");

    // An active chip shows the neutral (214, 209, 199) in full, and stroke and mark are 0.58 of
    // it: 214 * 0.58 = 124.12.
    QTest::newRow("neutral active")
        << qint64(3) << Index() << true << false
        << QList<double> { 214, 209, 199, 124.12, 121.22, 115.42, 124.12, 121.22, 115.42 };
    // Inactive tones are mixed with white: the fill keeps 0.25 of the neutral, 255 - 0.25 * 41 =
    // 244.75, the stroke 0.8 and the mark 0.62.
    QTest::newRow("neutral inactive")
        << qint64(3) << Index(11) << false << false
        << QList<double> { 244.75, 243.5, 241, 222.2, 218.2, 210.2, 229.58, 226.48, 220.28 };
    // Hovering raises the fill's share to 0.4, 255 - 0.4 * 41 = 238.6, and leaves stroke and mark
    // as they are.
    QTest::newRow("neutral hovered")
        << qint64(3) << Index() << false << true
        << QList<double> { 238.6, 236.6, 232.6, 222.2, 218.2, 210.2, 229.58, 226.48, 220.28 };
    // Swatch 1 is (230, 145, 140); colour 49 wraps to it.
    QTest::newRow("coloured active, index 49")
        << qint64(49) << Index(0) << true << false
        << QList<double> { 230, 145, 140, 133.4, 84.1, 81.2, 133.4, 84.1, 81.2 };
    // The same shares apply to a swatch: red is 255 - 0.25 * 25 = 248.75.
    QTest::newRow("coloured inactive")
        << qint64(1) << Index(0) << false << false
        << QList<double> { 248.75, 227.5, 226.25, 235, 167, 163, 239.5, 186.8, 183.7 };
    QTest::newRow("coloured hovered")
        << qint64(1) << Index(0) << false << true
        << QList<double> { 245, 211, 209, 235, 167, 163, 239.5, 186.8, 183.7 };
    // -47 + 48 = 1, so this is swatch 1 again. The % operator alone would keep the negative sign.
    QTest::newRow("negative colour index wraps")
        << qint64(-47) << Index(0) << true << false
        << QList<double> { 230, 145, 140, 133.4, 84.1, 81.2, 133.4, 84.1, 81.2 };
}

void TestChipLook::tones()
{
    QFETCH(qint64, colorIndex);
    QFETCH(Index, paper);
    QFETCH(bool, active);
    QFETCH(bool, hovered);
    QFETCH(QList<double>, fillStrokeMark);
    const ChipTones tones = chipTones({ colorIndex, paper, active, hovered, std::nullopt });
    const auto &v = fillStrokeMark;
    QVERIFY2(sameColour(tones.fill, v[0], v[1], v[2]), qPrintable(tones.fill.name()));
    QVERIFY2(sameColour(tones.stroke, v[3], v[4], v[5]), qPrintable(tones.stroke.name()));
    QVERIFY2(sameColour(tones.contentMark, v[6], v[7], v[8]), qPrintable(tones.contentMark.name()));
}

void TestChipLook::scale_data()
{
    QTest::addColumn<bool>("dragged");
    QTest::addColumn<bool>("settling");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("browsing");
    QTest::addColumn<bool>("anyDrag");
    QTest::addColumn<double>("scale");
    // The rows fix an order of precedence: settling gives 1.0 even for a dragged chip, then
    // dragging gives 1.08, and an active chip grows to 1.1 only while browsing with no drag under
    // way.
    QTest::newRow("resting") << false << false << false << true << false << 1.0;
    QTest::newRow("active while browsing") << false << false << true << true << false << 1.1;
    QTest::newRow("active while editing") << false << false << true << false << false << 1.0;
    QTest::newRow("active while another chip is dragged")
        << false << false << true << true << true << 1.0;
    QTest::newRow("dragged") << true << false << false << false << true << 1.08;
    QTest::newRow("dragged active while browsing") << true << false << true << true << true << 1.08;
    QTest::newRow("dropped, settling") << true << true << true << true << true << 1.0;
}

void TestChipLook::scale()
{
    QFETCH(bool, dragged);
    QFETCH(bool, settling);
    QFETCH(bool, active);
    QFETCH(bool, browsing);
    QFETCH(bool, anyDrag);
    QFETCH(double, scale);
    QCOMPARE(chipScale(dragged, settling, active, browsing, anyDrag), scale);
}

void TestChipLook::searchMarks()
{
    // Only a search result leaves a mark: a match gets the ring, a miss is dimmed, and without a
    // search neither applies.
    const ChipState noSearch { 0, 0, false, false, std::nullopt };
    const ChipState matching { 0, 0, false, false, true };
    const ChipState excluded { 0, 0, false, false, false };
    QVERIFY(!isChipDimmed(noSearch) && !hasSearchRing(noSearch));
    QVERIFY(!isChipDimmed(matching) && hasSearchRing(matching));
    QVERIFY(isChipDimmed(excluded) && !hasSearchRing(excluded));
    QCOMPARE(chipOpacity(true), 0.45);
    QCOMPARE(chipOpacity(false), 1.0);
}

QTEST_GUILESS_MAIN(TestChipLook)
#include "tst_chiplook.moc"
