/*
 * Checks the panel's drop shadow twice: as a list of translucent rectangles, then as the pixmap
 * drawn for a whole window. The window is taken to be the panel grown by windowShadowMargin on
 * each side, so a layer reaching past it would be cut off. The layer test runs once per row of its
 * data function; the pixmap test uses one 390x440 panel at scale 2.
 */
#include "app/windowshadow.h"

#include <QtTest>

class TestWindowShadow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layersStayInsideTheMargin_data();
    void layersStayInsideTheMargin();
    void darkensTowardsThePanelAndClearsUnderIt();
};

void TestWindowShadow::layersStayInsideTheMargin_data()
{
    QTest::addColumn<QSize>("panelSize");
    QTest::newRow("default") << QSize(390, 440);
    QTest::newRow("minimum") << QSize(390, 220);
    QTest::newRow("wide") << QSize(1600, 300);
}

void TestWindowShadow::layersStayInsideTheMargin()
{
    QFETCH(QSize, panelSize);
    const QRectF panel(QPointF(windowShadowMargin, windowShadowMargin), panelSize);
    const QRectF window = panel.adjusted(
        -windowShadowMargin, -windowShadowMargin, windowShadowMargin, windowShadowMargin);
    const QList<ShadowLayer> layers = windowShadowLayers(panel, 14);
    QVERIFY(!layers.isEmpty());
    for (const ShadowLayer &layer : layers) {
        QVERIFY2(window.contains(layer.rect), qPrintable(QDebug::toString(layer.rect)));
        QVERIFY(layer.rect.contains(panel));
        QVERIFY(layer.opacity > 0 && layer.opacity < 0.1);
    }
    // Light from above: more shadow below the panel than above it.
    const QRectF outer = layers.last().rect;
    // The last layer stands for the outermost one here, so this check depends on the order of the
    // list.
    QVERIFY(outer.bottom() - panel.bottom() > panel.top() - outer.top());
}

void TestWindowShadow::darkensTowardsThePanelAndClearsUnderIt()
{
    const QRect panel(windowShadowMargin, windowShadowMargin, 390, 440);
    const QSize window = panel.size() + 2 * QSize(windowShadowMargin, windowShadowMargin);
    const QImage image = windowShadowPixmap(window, panel, 14, 2).toImage();
    QCOMPARE(image.size(), window * 2);
    // The image has two pixels per logical one in each direction, so logical coordinates are
    // doubled before the lookup.
    const auto alphaAt = [&image](int x, int y) { return qAlpha(image.pixel(x * 2, y * 2)); };
    const int middle = panel.center().x();
    QCOMPARE(alphaAt(middle, panel.center().y()), 0);
    QVERIFY(alphaAt(middle, panel.bottom() + 2) > alphaAt(middle, panel.bottom() + 10));
    QVERIFY(alphaAt(middle, panel.bottom() + 10) > alphaAt(middle, window.height() - 1));
    QVERIFY(alphaAt(middle, panel.bottom() + 2) > 40);
}

QTEST_MAIN(TestWindowShadow)
#include "tst_windowshadow.moc"
