/*
 * Checks the outline of a speech bubble whose beak points down, as numbers and without painting.
 * One table covers where the beak's tip may lie along the bottom edge, another which points the
 * closed path contains. Corner and beak points are looked up among the path's elements, so the
 * tests do not depend on the order in which most of them are drawn.
 */
#include "views/paint/bubblewithbeak.h"

#include <QtTest>

namespace {

// Control points of curves are path elements too, so this finds them as well as the ends of lines.
// The tolerance is absolute because a relative one fails for coordinates at 0.
bool hasVertex(const QPainterPath &path, const QPointF &point)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPointF element = path.elementAt(i);
        if (qAbs(element.x() - point.x()) < 1e-9 && qAbs(element.y() - point.y()) < 1e-9) {
            return true;
        }
    }
    return false;
}

// The picker's bubble.
BubbleWithBeak picker(qreal beakX) { return { 14, beakX, QSizeF(20, 9) }; }

} // namespace

class TestBubbleWithBeak : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tipIsClamped_data();
    void tipIsClamped();
    void outline_data();
    void outline();
    void sharpTipReachesTheBottom();
};

void TestBubbleWithBeak::tipIsClamped_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<qreal>("beakX");
    QTest::addColumn<qreal>("tip");
    const QRectF card(0, 0, 187, 109);
    // The 24 is the corner radius 14 plus half the beak's width, 10, so the beak's base never runs
    // into the rounding. On the right this gives 187 - 24 = 163.
    QTest::newRow("beakX 0 stops at minX + 24") << card << 0.0 << 24.0;
    QTest::newRow("beakX inside stays") << card << 93.5 << 93.5;
    QTest::newRow("beakX beyond the right stops at maxX - 24") << card << 500.0 << 163.0;
    QTest::newRow("an offset rectangle counts from its own edges")
        << QRectF(100, 50, 187, 109) << 0.0 << 124.0;
    // At width 40 the bounds cross: the left one is 24, the right one 40 - 24 = 16. The result is
    // 16.
    QTest::newRow("narrower than 48: the right bound wins") << QRectF(0, 0, 40, 60) << 20.0 << 16.0;
}

void TestBubbleWithBeak::tipIsClamped()
{
    QFETCH(QRectF, rect);
    QFETCH(qreal, beakX);
    QFETCH(qreal, tip);
    QCOMPARE(picker(beakX).tipX(rect), tip);
    const QPainterPath path = picker(beakX).path(rect);
    // The rounded tip: 4 back along each side of the beak, the control point at the very tip.
    const qreal side = std::hypot(10.0, 9.0);
    // Half the beak's width is 10 and its height 9, so a side is about 13.45 long. Going 4 back
    // along it gives dx of about 2.97 and dy of about 2.68.
    const qreal dx = 4 * 10 / side;
    const qreal dy = 4 * 9 / side;
    QVERIFY(hasVertex(path, QPointF(tip + dx, rect.bottom() - dy)));
    QVERIFY(hasVertex(path, QPointF(tip - dx, rect.bottom() - dy)));
    // The path keeps the quadratic as a cubic, whose controls lie 2/3 of the way to the tip.
    QVERIFY(hasVertex(path, QPointF(tip + dx / 3, rect.bottom() - dy / 3)));
    QVERIFY(hasVertex(path, QPointF(tip - dx / 3, rect.bottom() - dy / 3)));
    // The base of the beak is 10 to each side of the tip and 9 above the rectangle's bottom, which
    // is where the body ends.
    QVERIFY(hasVertex(path, QPointF(tip + 10, rect.bottom() - 9)));
    QVERIFY(hasVertex(path, QPointF(tip - 10, rect.bottom() - 9)));
}

void TestBubbleWithBeak::outline_data()
{
    QTest::addColumn<QPointF>("inside");
    QTest::addColumn<bool>("contained");
    QTest::newRow("the body's middle") << QPointF(93, 50) << true;
    // The body ends at y 100. At y 103 the beak still spans about 53.3 to 66.7, so x 60 is inside
    // and x 100 is not.
    QTest::newRow("in the beak above its tip") << QPointF(60, 103) << true;
    QTest::newRow("below the body beside the beak") << QPointF(100, 103) << false;
    // The rounding's centre is (14, 14), about 18.4 away from this point and so beyond the radius
    // of 14.
    QTest::newRow("cut off by the top-left rounding") << QPointF(1, 1) << false;
    QTest::newRow("cut off by the bottom-right rounding") << QPointF(186, 99) << false;
    QTest::newRow("beside the top-left rounding") << QPointF(14, 1) << true;
}

void TestBubbleWithBeak::outline()
{
    QFETCH(QPointF, inside);
    QFETCH(bool, contained);
    const QRectF card(0, 0, 187, 109);
    const QPainterPath path = picker(60).path(card);
    QCOMPARE(path.contains(inside), contained);
    QCOMPARE(path.elementAt(0), QPointF(14, 0));
    QVERIFY(hasVertex(path, QPointF(173, 0)));
    QVERIFY(hasVertex(path, QPointF(187, 100 - 14)));
    QVERIFY(hasVertex(path, QPointF(14, 100)));
    QVERIFY(hasVertex(path, QPointF(0, 14)));
    // boundingRect() follows the curve itself and not its control points. The rounded tip peaks
    // half of dy above the bottom, at about 107.66.
    const QRectF bounds = path.boundingRect();
    QCOMPARE(bounds.left(), 0.0);
    QCOMPARE(bounds.top(), 0.0);
    QCOMPARE(bounds.right(), 187.0);
    // The rounded tip ends short of the rectangle's bottom.
    QVERIFY(bounds.bottom() < 109 && bounds.bottom() > 107);
}

void TestBubbleWithBeak::sharpTipReachesTheBottom()
{
    // The last value is the rounding of the tip. With 0 the sides meet in a point on the
    // rectangle's bottom edge.
    const BubbleWithBeak sharp { 10, 50, QSizeF(22, 10), 0 };
    const QPainterPath path = sharp.path(QRectF(0, 0, 200, 100));
    QCOMPARE(path.boundingRect().bottom(), 100.0);
    QVERIFY(path.contains(QPointF(50, 99)));
}

QTEST_GUILESS_MAIN(TestBubbleWithBeak)
#include "tst_bubblewithbeak.moc"
