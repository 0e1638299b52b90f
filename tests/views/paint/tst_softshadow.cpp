/*
 * Renders the soft shadow of a 100 by 60 rectangle at two pixel ratios and checks its size and the
 * alpha along its middle row, from full inside the path to zero at the image's outer edge.
 */
#include "views/paint/softshadow.h"

#include <QtTest>

class TestSoftShadow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fadesOutsideThePath_data();
    void fadesOutsideThePath();
};

void TestSoftShadow::fadesOutsideThePath_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("standard") << 1.0;
    QTest::newRow("HiDPI") << 2.0;
}

void TestSoftShadow::fadesOutsideThePath()
{
    QFETCH(qreal, ratio);
    QPainterPath card;
    card.addRect(0, 0, 100, 60);
    const QImage shadow = SoftShadow::render(card, 10, QColor::fromRgbF(0, 0, 0, 0.1f), ratio);
    const int margin = SoftShadow::margin(10);
    QCOMPARE(shadow.deviceIndependentSize(), QSizeF(100 + 2 * margin, 60 + 2 * margin));

    // Takes logical points, while pixel() wants device pixels: at ratio 2, x = 50 reads column
    // 100.
    const auto alphaAt = [&](qreal x, qreal y) {
        return qAlpha(shadow.pixel(QPointF(x * ratio, y * ratio).toPoint()));
    };
    // Black at 0.1 opacity has alpha 0.1 * 255 = 25.5, hence 26 inside and 13 at the edge.
    const int middleY = margin + 30;
    // Full colour inside, half at the edge, gone by the margin.
    QVERIFY(qAbs(alphaAt(margin + 50, middleY) - 26) <= 1);
    QVERIFY(qAbs(alphaAt(margin, middleY) - 13) <= 2);
    QCOMPARE(alphaAt(0, middleY), 0);
    int previous = 255;
    for (int x = margin + 10; x >= 0; --x) {
        QVERIFY(alphaAt(x, middleY) <= previous);
        previous = alphaAt(x, middleY);
    }
}

QTEST_GUILESS_MAIN(TestSoftShadow)
#include "tst_softshadow.moc"
