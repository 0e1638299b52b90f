/*
 * Draws the shadow for a whole window and reads single alpha values back, to show that it is clear
 * under the panel, weakens with distance and has faded out at the window's edges. The rows vary
 * the panel size and the device pixel ratio, and the same logical positions are checked in each.
 */
#include "app/windows/windowshadow.h"

#include <QtTest>

class TestWindowShadow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fadesOutInsideTheMargin_data();
    void fadesOutInsideTheMargin();
};

void TestWindowShadow::fadesOutInsideTheMargin_data()
{
    QTest::addColumn<QSize>("panelSize");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("default") << QSize(390, 440) << 1.0;
    QTest::newRow("minimum, HiDPI") << QSize(390, 220) << 2.0;
    QTest::newRow("wide, fractional scale") << QSize(1600, 300) << 1.5;
}

void TestWindowShadow::fadesOutInsideTheMargin()
{
    QFETCH(QSize, panelSize);
    QFETCH(qreal, ratio);
    const int m = windowShadowMargin;
    const QRect panel(QPoint(m, m), panelSize);
    const QSize window = panelSize + 2 * QSize(m, m);
    const QImage image = windowShadowImage(window, panel, 14, ratio);
    QCOMPARE(image.deviceIndependentSize().toSize(), window);
    // Takes logical coordinates and scales them to image pixels; multiplying a QPoint by a
    // fractional ratio rounds to the nearest pixel.
    const auto alphaAt = [&](int x, int y) { return qAlpha(image.pixel(QPoint(x, y) * ratio)); };

    const int middle = panel.center().x();
    QCOMPARE(alphaAt(middle, panel.center().y()), 0);
    QVERIFY(alphaAt(middle, panel.bottom() + 2) > alphaAt(middle, panel.bottom() + 10));
    QVERIFY(alphaAt(middle, panel.bottom() + 2) > 30);
    // Light from above: more below the panel than above it.
    QVERIFY(alphaAt(middle, panel.bottom() + 6) > alphaAt(middle, panel.top() - 6));
    // Nothing is cut off at the window's edges.
    for (int x = 0; x < window.width(); x += 7) {
        QVERIFY(alphaAt(x, 0) < 3);
        QVERIFY(alphaAt(x, window.height() - 1) < 3);
    }
    // Samples every seventh row in the first and last columns. An alpha of up to 2 out of 255
    // still counts as faded out.
    for (int y = 0; y < window.height(); y += 7) {
        QVERIFY(alphaAt(0, y) < 3);
        QVERIFY(alphaAt(window.width() - 1, y) < 3);
    }
}

QTEST_MAIN(TestWindowShadow)
#include "tst_windowshadow.moc"
