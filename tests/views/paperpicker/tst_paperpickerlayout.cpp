/*
 * Checks the paper picker's geometry and colours as plain functions, without a widget: the order
 * of the swatches, the card's size, which swatch a point hits, the ring colour and where the card
 * goes relative to its button. Positions count along the display order and differ from the paper
 * index in an Entry, so the two must be kept apart. An empty Entry is Cream, the base paper.
 */
#include "views/paint/colors.h"
#include "views/paperpicker/paperpickerlayout.h"

#include <QtTest>

using Entry = PaperPicker::Entry;
Q_DECLARE_METATYPE(Entry)

class TestPaperPickerLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void displayOrder();
    void card();
    void swatchAt_data();
    void swatchAt();
    void ringColor_data();
    void ringColor();
    void placement_data();
    void placement();
};

void TestPaperPickerLayout::displayOrder()
{
    QStringList names;
    for (const Entry &entry : PaperPicker::displayOrder()) {
        names.append(PaperPicker::name(entry));
    }
    QCOMPARE(names,
        QStringList({ "Cream", "White", "Sand", "Rose", "Peach", "Yellow", "Green", "Mint", "Blue",
            "Lavender", "Beige", "Gray blue", "Sage", "Terracotta", "Dove blue", "Lilac",
            "Raspberry", "Petrol" }));
    // Position and paper index part ways: position 1 holds index 11, and position 12 holds index
    // 10.
    QCOMPARE(PaperPicker::displayOrder()[0], Entry());
    QCOMPARE(PaperPicker::displayOrder()[1], Entry(11));
    QCOMPARE(PaperPicker::displayOrder()[12], Entry(10));
    QCOMPARE(PaperPicker::displayOrder()[13], Entry(12));
}

void TestPaperPickerLayout::card()
{
    // Six columns of 22 with gaps of 7 and padding of 10 give 6 * 22 + 5 * 7 + 20 = 187. Three
    // rows give 3 * 22 + 2 * 7 + 20 = 100, plus 9 for the beak.
    QCOMPARE(PaperPicker::cardSize(), QSizeF(187, 109));
    QCOMPARE(PaperPicker::swatchFrame(0), QRectF(10, 10, 22, 22));
    QCOMPARE(PaperPicker::swatchFrame(5), QRectF(10 + 5 * 29, 10, 22, 22));
    QCOMPARE(PaperPicker::swatchFrame(6), QRectF(10, 39, 22, 22));
    // The last row ends 10 above the beak's room.
    QCOMPARE(PaperPicker::swatchFrame(17).bottom(), 109.0 - 9 - 10);
    QCOMPARE(PaperPicker::swatchFrame(17).right(), 187.0 - 10);
}

void TestPaperPickerLayout::swatchAt_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<std::optional<int>>("position");
    QTest::newRow("centre of the first") << QPointF(21, 21) << std::optional<int>(0);
    QTest::newRow("centre of the last") << QPointF(166, 79) << std::optional<int>(17);
    // A swatch is hit within 11 of its centre, here (21, 21): this point is 10.9 away, while (11,
    // 11) in the next row is about 14.1 away.
    QTest::newRow("edge of the circle") << QPointF(21, 31.9) << std::optional<int>(0);
    QTest::newRow("corner of the frame, outside the circle")
        << QPointF(11, 11) << std::optional<int>();
    QTest::newRow("gap between columns") << QPointF(35.5, 21) << std::optional<int>();
    QTest::newRow("padding") << QPointF(5, 5) << std::optional<int>();
    QTest::newRow("beak room") << QPointF(93, 105) << std::optional<int>();
}

void TestPaperPickerLayout::swatchAt()
{
    QFETCH(QPointF, point);
    QFETCH(std::optional<int>, position);
    QCOMPARE(PaperPicker::swatchAt(point), position);
}

void TestPaperPickerLayout::ringColor_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QColor>("ring");
    // This is 0.58 times the base paper (255, 252, 246), for example 0.58 * 252 = 146.16.
    const QColor darkenedBase
        = QColor::fromRgbF(float(147.9 / 255), float(146.16 / 255), float(142.68 / 255));
    QTest::newRow("Cream: the base paper darkened") << Entry() << darkenedBase;
    QTest::newRow("White: the base paper darkened, not white") << Entry(11) << darkenedBase;
    // The ring uses the swatch that a paper maps to, not the paper index: paper 8 has swatch 26.
    QTest::newRow("Beige: swatch 26 darkened") << Entry(8) << darkSwatchColor(26, 0.58);
    QTest::newRow("Sand: swatch 0 darkened") << Entry(0) << darkSwatchColor(0, 0.58);
}

void TestPaperPickerLayout::ringColor()
{
    QFETCH(Entry, entry);
    QFETCH(QColor, ring);
    QCOMPARE(PaperPicker::ringColor(entry), ring);
}

void TestPaperPickerLayout::placement_data()
{
    QTest::addColumn<qreal>("hostWidth");
    QTest::addColumn<QRectF>("button");
    QTest::addColumn<QRectF>("card");
    QTest::addColumn<qreal>("beakX");
    const QSizeF size(187, 109);
    // The card sits 14 above the button, so its top is 400 - 109 - 14 = 277. beakX counts from the
    // card's left edge: button centre minus card left, 212 - 118.5 = 93.5.
    QTest::newRow("centred over the button")
        << 600.0 << QRectF(200, 400, 24, 24) << QRectF(QPointF(212 - 93.5, 400 - 109 - 14), size)
        << 93.5;
    QTest::newRow("near the left edge: kept 8 inside")
        << 600.0 << QRectF(8, 400, 24, 24) << QRectF(QPointF(8, 277), size) << 12.0;
    // The button's centre is 362 and the card is pushed to x = 195, so the beak moves to 167 to
    // stay over the button.
    QTest::newRow("near the right edge: pushed left, beak still at the button")
        << 390.0 << QRectF(350, 400, 24, 24) << QRectF(QPointF(390 - 187 - 8, 277), size)
        << 362.0 - 195;
    // The right limit overrides the left one: 150 - 187 - 8 = -45, so the card starts outside the
    // host, left of 0.
    QTest::newRow("too narrow for both: the right edge wins")
        << 150.0 << QRectF(40, 400, 24, 24) << QRectF(QPointF(150 - 187 - 8, 277), size)
        << 52.0 + 45;
}

void TestPaperPickerLayout::placement()
{
    QFETCH(qreal, hostWidth);
    QFETCH(QRectF, button);
    QFETCH(QRectF, card);
    QFETCH(qreal, beakX);
    const PaperPicker::Placement placed
        = PaperPicker::placement(hostWidth, button, PaperPicker::cardSize());
    QCOMPARE(placed.card, card);
    QCOMPARE(placed.beakX, beakX);
}

QTEST_GUILESS_MAIN(TestPaperPickerLayout)
#include "tst_paperpickerlayout.moc"
