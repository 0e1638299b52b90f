/*
 * Pins the colour that paperChromeColor gives for an optional paper index. chrome_data() lists
 * indexes with the red, green and blue fractions expected, and chrome() compares them within a
 * small tolerance and requires full opacity.
 */
#include "views/paint/colors.h"
#include "views/paint/paperchrome.h"

#include <QtTest>

using Index = std::optional<qint64>;
Q_DECLARE_METATYPE(Index)

class TestPaperChrome : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chrome_data();
    void chrome();
};

void TestPaperChrome::chrome_data()
{
    QTest::addColumn<Index>("paper");
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");
    // The base is (255, 252, 246) scaled by 0.95325, so green is 252 / 255 * 0.95325 = 0.942035.
    // The next two rows must land on the same colour.
    QTest::newRow("no paper is the base") << Index() << 0.95325 << 0.942035 << 0.919606;
    QTest::newRow("outside the table is the base") << Index(17) << 0.95325 << 0.942035 << 0.919606;
    QTest::newRow("negative is the base") << Index(-1) << 0.95325 << 0.942035 << 0.919606;
    QTest::newRow("white tone") << Index(11) << 0.95325 << 0.95325 << 0.95325;
    // paperWashRGB works on 0 to 255, hence the division by 255 before the same 0.95325 factor.
    const Palette::RGB sand = paperWashRGB(0, 0.1);
    QTest::newRow("swatch tone is washed at 0.1")
        << Index(0) << sand.red / 255 * 0.95325 << sand.green / 255 * 0.95325
        << sand.blue / 255 * 0.95325;
}

void TestPaperChrome::chrome()
{
    QFETCH(Index, paper);
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);
    const QColor colour = paperChromeColor(paper);
    // QColor keeps 16 bits per channel.
    QVERIFY(qAbs(colour.redF() - red) < 1e-4);
    QVERIFY(qAbs(colour.greenF() - green) < 1e-4);
    QVERIFY(qAbs(colour.blueF() - blue) < 1e-4);
    QCOMPARE(colour.alphaF(), 1.0);
}

QTEST_GUILESS_MAIN(TestPaperChrome)
#include "tst_paperchrome.moc"
