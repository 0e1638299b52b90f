/*
 * Checks that label colours take their red, green and blue from the palette's text colour and
 * their opacity from the label level alone. The data function builds a palette for each of three
 * looks and stores the computed and the expected colour side by side, and the test compares them.
 */
#include "views/paint/labelcolors.h"

#include <QtTest>

class TestLabelColors : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opacitiesAreOfTheOpaqueTextColour_data();
    void opacitiesAreOfTheOpaqueTextColour();
};

void TestLabelColors::opacitiesAreOfTheOpaqueTextColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("expected");
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // The light look keeps its text at the primary 85 % (the editor draws with it).
    const QColor lightLookText(0, 0, 0, 217);
    // Takes the colour by value, so the caller's opaque colour stays unchanged for the next row.
    const auto at = [](QColor colour, double opacity) {
        colour.setAlphaF(float(opacity));
        return colour;
    };
    for (const auto &[name, text] : { std::pair("light look", lightLookText),
             std::pair("light desktop", black), std::pair("dark desktop", white) }) {
        QPalette palette;
        palette.setColor(QPalette::Text, text);
        // Drops the text's own alpha. Were 217 of 255 multiplied in, the secondary level would
        // come out near 0.43 instead of 0.5.
        const QColor opaque(text.red(), text.green(), text.blue());
        QTest::addRow("%s: primary", name) << LabelColors::primary(palette) << at(opaque, 0.85);
        QTest::addRow("%s: secondary", name) << LabelColors::secondary(palette) << at(opaque, 0.5);
        QTest::addRow("%s: tertiary", name) << LabelColors::tertiary(palette) << at(opaque, 0.26);
        QTest::addRow("%s: bar shade", name)
            << LabelColors::text(palette, 0.055) << at(opaque, 0.055);
    }
}

void TestLabelColors::opacitiesAreOfTheOpaqueTextColour()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, expected);
    // rgb() leaves the alpha out, so opacity is compared separately and with a tolerance for
    // QColor's rounding.
    QCOMPARE(colour.rgb(), expected.rgb());
    QVERIFY2(qAbs(colour.alphaF() - expected.alphaF()) < 1e-3,
        qPrintable(
            QStringLiteral("opacity %1, expected %2").arg(colour.alphaF()).arg(expected.alphaF())));
}

QTEST_MAIN(TestLabelColors)
#include "tst_labelcolors.moc"
