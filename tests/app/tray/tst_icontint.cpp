/*
 * Checks how a tray glyph gets a colour that can be read on its panel, and how the panel's colour
 * is found in an image of the icon's surroundings. glyphColour() puts the tray's own wish first,
 * then contrast with the panel, then the palette's text. The tests use colours and images alone,
 * so no GUI application is needed.
 */
#include "app/tray/icontint.h"

#include <QTest>

class TestIconTint final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void glyphReadsOnPanel_data();
    void glyphReadsOnPanel();
    void trayForegroundWins();
    void panelIsTheFrameAroundTheGlyph();
};

void TestIconTint::glyphReadsOnPanel_data()
{
    QTest::addColumn<QColor>("panel");
    QTest::addColumn<QColor>("paletteText");
    const QColor darkText(0x23, 0x26, 0x29);
    const QColor lightText(0xfc, 0xfc, 0xfc);
    // The panels of the desktops Tovanel meets, and the palettes they are met with.
    QTest::newRow("GNOME's black bar, light palette") << QColor(0, 0, 0) << darkText;
    QTest::newRow("Breeze light panel, light palette") << QColor(0xef, 0xf0, 0xf1) << darkText;
    QTest::newRow("Breeze dark panel, light palette") << QColor(0x31, 0x36, 0x3b) << darkText;
    QTest::newRow("xfce's grey panel, dark palette") << QColor(0xd6, 0xd6, 0xd6) << lightText;
    QTest::newRow("waybar's default bar") << QColor(0x2b, 0x30, 0x3b) << darkText;
    // This near-white text has a contrast below 2:1 on the grey, so keeping the palette's colour
    // would fail and another must be chosen.
    QTest::newRow("icewm's light taskbar, dark palette") << QColor(0xc0, 0xc0, 0xc0) << lightText;
    // By the WCAG formula both black and white reach only about 4.5:1 on this grey, so it leaves
    // the least room for a choice.
    QTest::newRow("the worst mid grey") << QColor(0x76, 0x76, 0x76) << darkText;
}

void TestIconTint::glyphReadsOnPanel()
{
    QFETCH(QColor, panel);
    QFETCH(QColor, paletteText);
    const QColor glyph = glyphColour(std::nullopt, panel, paletteText);
    // 3:1 is the floor for any glyph. Between 3:1 and 4.5:1 the test leaves open whether the
    // palette's text is kept.
    QVERIFY2(contrastRatio(glyph, panel) >= 3.0,
        qPrintable(QStringLiteral("%1 on %2: %3:1")
                       .arg(glyph.name(), panel.name())
                       .arg(contrastRatio(glyph, panel))));
    // A palette that reads well is kept.
    if (contrastRatio(paletteText, panel) >= 4.5) {
        QCOMPARE(glyph, paletteText);
    }
}

void TestIconTint::trayForegroundWins()
{
    // On black this dark blue stays below 2:1, so it shows that the tray's wish skips the contrast
    // rule.
    const QColor asked(0x12, 0x34, 0x56);
    QCOMPARE(glyphColour(asked, QColor(Qt::black), QColor(Qt::white)), asked);
    // Neither the tray nor the panel known: the palette's text.
    QCOMPARE(glyphColour(std::nullopt, std::nullopt, QColor(Qt::red)), QColor(Qt::red));
}

void TestIconTint::panelIsTheFrameAroundTheGlyph()
{
    QImage shot(28, 28, QImage::Format_RGB32);
    shot.fill(QColor(0x2b, 0x30, 0x3b));
    // The glyph fills the middle, and a neighbour's icon reaches into one corner of the frame.
    for (int y = 2; y < 26; ++y) {
        for (int x = 2; x < 26; ++x) {
            shot.setPixelColor(x, y, Qt::white);
        }
    }
    // The glyph leaves a border 2 pixels wide, 208 pixels in all, and 5 of them turn red. The
    // exact colour is still expected, which a plain average would miss.
    for (int i = 0; i < 5; ++i) {
        shot.setPixelColor(i, 0, Qt::red);
    }
    QCOMPARE(panelColour(shot), QColor(0x2b, 0x30, 0x3b));
    // An image this small has no room for a glyph inside a frame, so no colour is reported.
    QCOMPARE(panelColour(QImage(2, 2, QImage::Format_RGB32)), std::nullopt);
}

QTEST_GUILESS_MAIN(TestIconTint)
#include "tst_icontint.moc"
