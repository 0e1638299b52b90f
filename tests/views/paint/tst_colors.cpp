/*
 * Compares the palette tables and the colours computed from them with values written out by hand.
 * Swatch indexes wrap around, while paper indexes are optional and fall back to a base colour when
 * they are absent or outside the table. The table rows first confirm the order of the papers, then
 * the paper colour, the swatch shown for it and the wash that produces it. The last tests cover
 * the transparent glass tint and the ends of the swatch strength.
 */
#include "store/palette.h"
#include "views/paint/colors.h"

#include <QtTest>

using Index = std::optional<qint64>;
// Lets the optional index be a column type, so that "absent" can be a data row like any number.
Q_DECLARE_METATYPE(Index)

class TestColors : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void paletteWrapsByTrueModulo_data();
    void paletteWrapsByTrueModulo();
    void paperToneLookup_data();
    void paperToneLookup();
    void paperColumnsMatchTable_data();
    void paperColumnsMatchTable();
    void fallbacksOutsideTable_data();
    void fallbacksOutsideTable();
    void glassTint();
    void swatchStrengthEnds();
};

void TestColors::paletteWrapsByTrueModulo_data()
{
    QTest::addColumn<qint64>("index");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << qint64(0) << 0;
    QTest::newRow("47") << qint64(47) << 47;
    QTest::newRow("48 wraps to 0") << qint64(48) << 0;
    QTest::newRow("49 wraps to 1") << qint64(49) << 1;
    // The % operator keeps the sign in C++, so -1 % 48 is -1 and would read before the table. The
    // index has to be brought back into 0 to 47.
    QTest::newRow("-1 wraps to 47") << qint64(-1) << 47;
    QTest::newRow("-48 wraps to 0") << qint64(-48) << 0;
    // The lowest value cannot be negated without overflow. Its remainder by 48 is -32, and adding
    // 48 gives 16.
    QTest::newRow("huge negative") << std::numeric_limits<qint64>::min() << 16;
}

void TestColors::paletteWrapsByTrueModulo()
{
    QFETCH(qint64, index);
    QFETCH(int, expected);
    QCOMPARE(Palette::paletteIndex(index), expected);
    QCOMPARE(Palette::swatchRGB(index), Palette::swatchPaletteRGB[expected]);
}

void TestColors::paperToneLookup_data()
{
    QTest::addColumn<Index>("paper");
    QTest::addColumn<bool>("hasTone");
    QTest::addColumn<int>("swatch");
    QTest::newRow("Sand is swatch 0") << Index(0) << true << 0;
    QTest::newRow("Beige is swatch 26") << Index(8) << true << 26;
    // A tone may exist without a swatch. The -1 in this column stands for that, and also fills the
    // rows that have no tone at all.
    QTest::newRow("White has no swatch") << Index(11) << true << -1;
    QTest::newRow("Petrol is swatch 20") << Index(16) << true << 20;
    QTest::newRow("17 has no tone") << Index(17) << false << -1;
    QTest::newRow("-1 has no tone") << Index(-1) << false << -1;
    QTest::newRow("absent has no tone") << Index() << false << -1;
}

void TestColors::paperToneLookup()
{
    QFETCH(Index, paper);
    QFETCH(bool, hasTone);
    QFETCH(int, swatch);
    const auto tone = Palette::paperTone(paper);
    QCOMPARE(tone.has_value(), hasTone);
    if (tone) {
        QCOMPARE(tone->swatch.value_or(-1), swatch);
    }
}

// Channels run from 0 to 255 with fractions. A paper is its swatch at 10 % over the base 255, 252,
// 246, and the displayed swatch is the same at 22 %. For Beige, 220, 200, 160, red gives 0.9 * 255
// + 0.1 * 220 = 251.5 and 0.78 * 255 + 0.22 * 220 = 247.3. White is plain 255 in both columns.
void TestColors::paperColumnsMatchTable_data()
{
    QTest::addColumn<qint64>("paper");
    QTest::addColumn<QList<double>>("paperRGB");
    QTest::addColumn<QList<double>>("swatchDisplayRGB");
    const struct {
        const char *name;
        QList<double> paper;
        QList<double> display;
    } rows[] = {
        { "Sand", { 252, 244.8, 232.4 }, { 248.4, 236.16, 216.08 } },
        { "Rose", { 252.5, 241.3, 235.4 }, { 249.5, 228.46, 222.68 } },
        { "Peach", { 253.5, 244.3, 232.9 }, { 251.7, 235.06, 217.18 } },
        { "Yellow", { 252.5, 246.8, 230.4 }, { 249.5, 240.56, 211.68 } },
        { "Green", { 244, 246.3, 234.4 }, { 230.8, 239.46, 220.48 } },
        { "Mint", { 241.5, 246.3, 238.9 }, { 225.3, 239.46, 230.38 } },
        { "Blue", { 242, 243.8, 243.4 }, { 226.4, 233.96, 240.28 } },
        { "Lavender", { 246.5, 241.3, 242.9 }, { 236.3, 228.46, 239.18 } },
        { "Beige", { 251.5, 246.8, 237.4 }, { 247.3, 240.56, 227.08 } },
        { "Gray blue", { 244.5, 243.8, 240.4 }, { 231.9, 233.96, 233.68 } },
        { "Sage", { 241.5, 242.8, 236.4 }, { 225.3, 231.76, 224.88 } },
        { "White", { 255, 255, 255 }, { 255, 255, 255 } },
        { "Terracotta", { 250, 238.8, 232.4 }, { 244, 222.96, 216.08 } },
        { "Dove blue", { 240.5, 244.3, 241.9 }, { 223.1, 235.06, 236.98 } },
        { "Lilac", { 251, 243.8, 241.4 }, { 246.2, 233.96, 235.88 } },
        { "Raspberry", { 252.5, 239.8, 238.4 }, { 249.5, 225.16, 229.28 } },
        { "Petrol", { 239, 242.8, 238.9 }, { 219.8, 231.76, 230.38 } },
    };
    qint64 index = 0;
    for (const auto &row : rows) {
        // Rows are matched to papers by position alone, so a reordered table is caught here by
        // name before its colours are compared.
        QCOMPARE(
            QString::fromLatin1(Palette::paperTones[index].name), QString::fromLatin1(row.name));
        QTest::newRow(row.name) << index++ << row.paper << row.display;
    }
}

// A failed check returns from this helper only. The test is marked as failed, but the caller goes
// on to its next comparison.
static void compareDisplay(const QColor &color, const QList<double> &rgb255)
{
    // QColor keeps 16 bits a channel, so compare to that precision.
    const double tolerance = 1.0 / 65535;
    QVERIFY(qAbs(color.redF() - rgb255[0] / 255) <= tolerance);
    QVERIFY(qAbs(color.greenF() - rgb255[1] / 255) <= tolerance);
    QVERIFY(qAbs(color.blueF() - rgb255[2] / 255) <= tolerance);
    QCOMPARE(color.alphaF(), 1.0f);
}

void TestColors::paperColumnsMatchTable()
{
    QFETCH(qint64, paper);
    QFETCH(QList<double>, paperRGB);
    QFETCH(QList<double>, swatchDisplayRGB);
    compareDisplay(paperColor(paper), paperRGB);
    compareDisplay(paperSwatchDisplayColor(paper), swatchDisplayRGB);
    // White has no swatch to wash with, so it is left out here. The wash is plain doubles and
    // never passes through QColor, which allows the much tighter tolerance.
    if (const auto swatch = Palette::paperTones[paper].tone.swatch) {
        const auto wash = paperWashRGB(*swatch, 0.1);
        QVERIFY(qAbs(wash.red - paperRGB[0]) < 1e-9);
        QVERIFY(qAbs(wash.green - paperRGB[1]) < 1e-9);
        QVERIFY(qAbs(wash.blue - paperRGB[2]) < 1e-9);
    }
}

void TestColors::fallbacksOutsideTable_data()
{
    QTest::addColumn<Index>("paper");
    QTest::newRow("absent") << Index();
    QTest::newRow("17") << Index(17);
    QTest::newRow("-1") << Index(-1);
}

void TestColors::fallbacksOutsideTable()
{
    QFETCH(Index, paper);
    const QList<double> base { 255, 252, 246 };
    compareDisplay(paperColor(paper), base);
    compareDisplay(paperSwatchDisplayColor(paper), base);
    // Without a tone there is nothing to tint with, and full transparency leaves the glass as it
    // is.
    QCOMPARE(glassTintColor(paper).alpha(), 0);
}

void TestColors::glassTint()
{
    const QColor beige = glassTintColor(8);
    QCOMPARE(beige.red(), 220);
    QCOMPARE(beige.green(), 200);
    QCOMPARE(beige.blue(), 160);
    // QColor stores alpha in 16 bits, so 0.15 comes back only approximately.
    QVERIFY(qAbs(beige.alphaF() - 0.15) < 1e-4);
    QCOMPARE(glassTintColor(11).alpha(), 0);
}

void TestColors::swatchStrengthEnds()
{
    // Strength 1 is the pure swatch. Strength 0 is the ground it fades into: white for the light
    // variant, black for the dark one.
    for (qint64 i = 0; i < Palette::swatchCount; ++i) {
        const auto rgb = Palette::swatchRGB(i);
        QCOMPARE(swatchColor(i, 1), displayColor(rgb));
        QCOMPARE(swatchColor(i, 0), QColor(Qt::white));
        QCOMPARE(darkSwatchColor(i, 0), QColor(Qt::black));
        // The wrap by 48 has to hold for the mixed colours too, not just for the table lookup.
        QCOMPARE(swatchColor(i + 48, 0.4), swatchColor(i, 0.4));
    }
}

QTEST_GUILESS_MAIN(TestColors)
#include "tst_colors.moc"
