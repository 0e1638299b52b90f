#include "views/tabstrip/tabstrippainter.h"

#include <QPainter>
#include <QtTest>

// The strip's glyphs are strokes in a translucent colour: where two strokes cross or meet, the
// glyph must not turn darker than one stroke over the ground.
class TestTabStripPainter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void translucentGlyphsStayEvenWhereStrokesMeet_data();
    void translucentGlyphsStayEvenWhereStrokesMeet();
};

void TestTabStripPainter::translucentGlyphsStayEvenWhereStrokesMeet_data()
{
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<int>("darkestRed");
    // Black at 50 % over white; the cross's black at 55 % over the button's fill (red 248).
    QTest::newRow("plus") << QStringLiteral("plus") << 127;
    QTest::newRow("chevron left") << QStringLiteral("chevron left") << 127;
    QTest::newRow("chevron right") << QStringLiteral("chevron right") << 127;
    QTest::newRow("close button's cross") << QStringLiteral("close") << 111;
}

void TestTabStripPainter::translucentGlyphsStayEvenWhereStrokesMeet()
{
    QFETCH(QString, glyph);
    QFETCH(int, darkestRed);
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame(0, 0, 24, 24);
        const QColor halfBlack(0, 0, 0, 128);
        if (glyph == QLatin1String("plus")) {
            TabStripPainter::paintPlus(painter, frame, halfBlack);
        } else if (glyph == QLatin1String("close")) {
            TabStripPainter::paintCloseButton(painter, frame.adjusted(4, 4, -4, -4));
        } else {
            const int direction = glyph.endsWith(QLatin1String("left")) ? -1 : 1;
            TabStripPainter::paintChevron(painter, frame, direction, halfBlack);
        }
    }
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            darkest = std::min(darkest, qRed(image.pixel(x, y)));
        }
    }
    QVERIFY2(darkest >= darkestRed - 1, qPrintable(QString::number(darkest)));
}

QTEST_GUILESS_MAIN(TestTabStripPainter)
#include "tst_tabstrippainter.moc"
