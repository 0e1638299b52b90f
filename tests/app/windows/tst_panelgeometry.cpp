/*
 * Checks the arithmetic that places and shapes the panel windows, from plain rectangles and
 * without opening a window. One group covers the detached window: its remembered size, whether it
 * is off screen, its centring and the edges its resize grips report. The other covers the popover,
 * whose frame, content rectangle, beak position and outline come out of one popoverLayout call and
 * have to agree with each other. Functions ending in _data supply the rows, and the test of the
 * same name runs once for each.
 */
#include "app/windows/panelgeometry.h"
#include "app/windows/popoverlayout.h"
#include "views/contentview.h"
#include "views/paint/roundedwindow.h"

#include <QtTest>

class TestPanelGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rememberedSize_data();
    void rememberedSize();
    void offscreen_data();
    void offscreen();
    void centring_data();
    void centring();
    void resizeEdges_data();
    void resizeEdges();
    void scrollKnobWinsOverTheGrip_data();
    void scrollKnobWinsOverTheGrip();
    void cornerGripsLieInsideTheShape();
    void popoverPlacement_data();
    void popoverPlacement();
    void popoverKeepsBetweenScreenAndMinimum();
    void beakTipTouchesAnchor();
    void popoverMaskFollowsBeak();
};

// Both values must be positive, or the whole pair is dropped for the default 390x440. A valid pair
// is rounded and then raised to the minimum one dimension at a time, so 200x600 becomes 390x600.
// The last row pins the order: 0.2 would round to 0, yet it counts as stored and gives the
// minimum, not the default.
void TestPanelGeometry::rememberedSize_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("nothing stored") << 0.0 << 0.0 << QSize(390, 440);
    QTest::newRow("width 500 alone") << 500.0 << 0.0 << QSize(390, 440);
    QTest::newRow("height alone") << 0.0 << 300.0 << QSize(390, 440);
    QTest::newRow("negative width") << -600.0 << 500.0 << QSize(390, 440);
    QTest::newRow("both stored") << 600.0 << 500.0 << QSize(600, 500);
    QTest::newRow("below the minimum grows to it") << 10.0 << 20.0 << QSize(390, 220);
    QTest::newRow("narrow but tall keeps its height") << 200.0 << 600.0 << QSize(390, 600);
    QTest::newRow("wide but short keeps its width") << 800.0 << 100.0 << QSize(800, 220);
    QTest::newRow("fractions round") << 400.6 << 450.4 << QSize(401, 450);
    QTest::newRow("tiny positive is the minimum") << 0.2 << 0.2 << QSize(390, 220);
}

void TestPanelGeometry::rememberedSize()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QSize, expected);
    QCOMPARE(rememberedPanelSize(width, height), expected);
}

// A single shared pixel is enough to count as on screen. The 1920x1080 screen ends at pixel (1919,
// 1079), so a frame starting there still overlaps it, and one starting at x 1920 does not. With
// both screens the area ends at x 3199, which leaves the frame at 3300 outside. An empty screen
// list means off screen.
void TestPanelGeometry::offscreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<bool>("offscreen");
    const QRect left(0, 0, 1920, 1080);
    const QRect right(1920, 0, 1280, 1024);
    QTest::newRow("no screens") << QRect(0, 0, 390, 440) << QList<QRect>() << true;
    QTest::newRow("inside") << QRect(100, 100, 390, 440) << QList<QRect> { left } << false;
    QTest::newRow("one pixel left on screen")
        << QRect(1919, 1079, 390, 440) << QList<QRect> { left } << false;
    QTest::newRow("just past the edge")
        << QRect(1920, 100, 390, 440) << QList<QRect> { left } << true;
    QTest::newRow("on the second screen")
        << QRect(2000, 100, 390, 440) << QList<QRect> { left, right } << false;
    QTest::newRow("on a disconnected display")
        << QRect(3300, 100, 390, 440) << QList<QRect> { left, right } << true;
}

void TestPanelGeometry::offscreen()
{
    QFETCH(QRect, frame);
    QFETCH(QList<QRect>, screens);
    QFETCH(bool, offscreen);
    QCOMPARE(windowIsOffscreen(frame, screens), offscreen);
}

// Half the free space goes before the frame, counted from the area's own origin: x = (1280 - 390)
// / 2 = 445 and y = 24 + (776 - 440) / 2 = 192. In the last row the height is short by 53, which
// would give a negative y, so the frame starts at the area's top and runs over the bottom instead.
void TestPanelGeometry::centring_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("fits") << QSize(390, 440) << QRect(0, 24, 1280, 776) << QPoint(445, 192);
    QTest::newRow("second screen")
        << QSize(400, 400) << QRect(1280, 0, 1000, 800) << QPoint(1580, 200);
    QTest::newRow("taller than the screen keeps its top")
        << QSize(390, 440) << QRect(0, 0, 640, 387) << QPoint(125, 0);
}

void TestPanelGeometry::centring()
{
    QFETCH(QSize, size);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    QCOMPARE(centredFrame(size, available), QRect(topLeft, size));
}

// Positions are in a 390x440 window, whose last pixel is (389, 439). Near a rounded corner both
// edges are reported even where the point is close to one side alone: (388, 428) is 11 px above
// the bottom row but still gives the diagonal. Further along, at (375, 438), the bottom edge
// stands alone. The point (10, 10) shows that the corner grip is a band along the arc, not a
// filled square.
void TestPanelGeometry::resizeEdges_data()
{
    QTest::addColumn<QPoint>("pos");
    // The edge flags are kept as int, so that an empty set is a plain 0.
    QTest::addColumn<int>("edges");
    QTest::newRow("middle") << QPoint(200, 200) << 0;
    QTest::newRow("left") << QPoint(2, 200) << int(Qt::LeftEdge);
    QTest::newRow("right") << QPoint(388, 200) << int(Qt::RightEdge);
    QTest::newRow("bottom") << QPoint(200, 438) << int(Qt::BottomEdge);
    QTest::newRow("top left corner") << QPoint(1, 1) << int(Qt::TopEdge | Qt::LeftEdge);
    QTest::newRow("bottom right corner") << QPoint(389, 439) << int(Qt::BottomEdge | Qt::RightEdge);
    QTest::newRow("inside the bottom right rounding")
        << QPoint(384, 434) << int(Qt::BottomEdge | Qt::RightEdge);
    QTest::newRow("right edge along the rounding")
        << QPoint(388, 428) << int(Qt::BottomEdge | Qt::RightEdge);
    QTest::newRow("inside the top right rounding")
        << QPoint(383, 6) << int(Qt::TopEdge | Qt::RightEdge);
    QTest::newRow("bottom edge past the rounding") << QPoint(375, 438) << int(Qt::BottomEdge);
    QTest::newRow("past the rounding, off the edges") << QPoint(370, 425) << 0;
    QTest::newRow("inside the arc, off its band") << QPoint(10, 10) << 0;
}

void TestPanelGeometry::resizeEdges()
{
    QFETCH(QPoint, pos);
    QFETCH(int, edges);
    QCOMPARE(int(resizeEdgesAt(pos, QSize(390, 440))), edges);
}

void TestPanelGeometry::scrollKnobWinsOverTheGrip_data()
{
    QTest::addColumn<QRect>("knob");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("edges");
    // Covers columns 382 to 389 and rows 100 to 159, so row 159 still belongs to the knob while
    // rows 99 and 160 go back to the grip.
    const QRect knob(382, 100, 8, 60);
    QTest::newRow("on the knob, inside the right grip") << knob << QPoint(388, 130) << 0;
    QTest::newRow("on the knob's last pixel") << knob << QPoint(389, 159) << 0;
    QTest::newRow("grip just above the knob") << knob << QPoint(388, 99) << int(Qt::RightEdge);
    QTest::newRow("grip just below the knob") << knob << QPoint(388, 160) << int(Qt::RightEdge);
    QTest::newRow("knob at the bottom takes the corner")
        << QRect(382, 380, 8, 60) << QPoint(389, 439) << 0;
    QTest::newRow("no knob") << QRect() << QPoint(388, 130) << int(Qt::RightEdge);
}

void TestPanelGeometry::scrollKnobWinsOverTheGrip()
{
    QFETCH(QRect, knob);
    QFETCH(QPoint, pos);
    QFETCH(int, edges);
    // The null rectangle marks the row without a knob and becomes an empty list, so no null entry
    // is passed on.
    const QList<QRect> kept = knob.isNull() ? QList<QRect>() : QList<QRect> { knob };
    QCOMPARE(int(resizeEdgesAt(pos, QSize(390, 440), kept)), edges);
}

// Cut to its rounded shape without a compositor, the window must still offer each corner's
// diagonal grip over an area a pointer can find, not a pixel or two.
void TestPanelGeometry::cornerGripsLieInsideTheShape()
{
    const QSize size(390, 440);
    const QRegion shape = shapeMask(roundedWindowPath(size, detachedCornerRadius));
    for (const Qt::Edges corner : { Qt::TopEdge | Qt::LeftEdge, Qt::TopEdge | Qt::RightEdge,
             Qt::BottomEdge | Qt::LeftEdge, Qt::BottomEdge | Qt::RightEdge }) {
        int grip = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // Counts a pixel when it is inside the cut shape and reports exactly this corner's
                // two edges; a pixel that reports one edge alone does not count.
                grip += shape.contains(QPoint(x, y)) && resizeEdgesAt({ x, y }, size) == corner;
            }
        }
        QVERIFY2(grip >= 60,
            qPrintable(QStringLiteral("%1 px at corner %2").arg(grip).arg(int(corner))));
    }
}

// The frame is the 390x440 content plus 10 in width and 20 in height, for the border on both sides
// and the beak on one. The first anchor is centred at x 1000, so the frame starts at 1000 - 200 =
// 800. Near a side the frame stops 4 px short of it: 1920 - 4 - 400 = 1516. Opening above puts the
// frame's bottom at the anchor's top: 1056 - 460 = 596.
void TestPanelGeometry::popoverPlacement_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<bool>("above");
    QTest::addColumn<QRect>("frame");
    const QSize window(400, 460);
    const QRect topPanel(0, 24, 1920, 1056);
    const QRect bottomPanel(0, 0, 1920, 1056);
    QTest::newRow("tray at the top, centred under the icon")
        << QRect(990, 0, 21, 24) << topPanel << false << QRect(QPoint(800, 24), window);
    QTest::newRow("icon at the right edge stays inside")
        << QRect(1890, 0, 20, 24) << topPanel << false << QRect(QPoint(1516, 24), window);
    QTest::newRow("icon at the left edge stays inside")
        << QRect(0, 0, 20, 24) << topPanel << false << QRect(QPoint(4, 24), window);
    QTest::newRow("tray at the bottom opens above")
        << QRect(990, 1056, 21, 24) << bottomPanel << true << QRect(QPoint(800, 596), window);
    QTest::newRow("pointer anchor inside the area") << QRect(500, 300, 1,
        1) << QRect(0, 0, 1920, 1080) << false << QRect(QPoint(300, 301), window);
}

void TestPanelGeometry::popoverPlacement()
{
    QFETCH(QRect, anchor);
    QFETCH(QRect, available);
    QFETCH(bool, above);
    QFETCH(QRect, frame);
    const PopoverLayout layout = popoverLayout(anchor, QSize(390, 440), available);
    QCOMPARE(layout.opensAbove, above);
    QCOMPARE(layout.frame, frame);
    // The content rectangle is relative to the frame's top left corner, not to the screen, so it
    // is compared with a frame moved to the origin.
    QVERIFY(QRect({}, frame.size()).contains(layout.content));
    QCOMPARE(layout.content.size(), QSize(390, 440));
}

void TestPanelGeometry::popoverKeepsBetweenScreenAndMinimum()
{
    const QRect laptop(0, 24, 1366, 744);
    const PopoverLayout layout = popoverLayout(QRect(1300, 0, 20, 24), QSize(1000, 900), laptop);
    // The width of 1000 fits and is kept. The height of 900 does not, so the content gets what the
    // 744 px leave after both borders and the beak.
    QCOMPARE(layout.content.size(), QSize(1000, 744 - 2 * popoverBorder - popoverBeakHeight));
    QVERIFY(laptop.contains(layout.frame));

    // Here the screen is smaller than the minimum panel, and the minimum wins, even though the
    // frame cannot fit in the available area.
    const PopoverLayout tiny
        = popoverLayout(QRect(100, 0, 20, 24), QSize(390, 440), QRect(0, 24, 320, 200));
    QCOMPARE(tiny.content.size(), ContentView::minimumPanelSize);

    // A size stored by an older version, or by hand, must not clip the panel.
    const PopoverLayout small = popoverLayout(QRect(100, 0, 20, 24), QSize(300, 150), laptop);
    QCOMPARE(small.content.size(), ContentView::minimumPanelSize);
    QCOMPARE(small.frame.size(),
        ContentView::minimumPanelSize
            + QSize(2 * popoverBorder, 2 * popoverBorder + popoverBeakHeight));
}

void TestPanelGeometry::beakTipTouchesAnchor()
{
    const QRect icon(1880, 0, 20, 24);
    // The icon's centre is x 1889 and the frame is held at 1516, so the beak has to sit at 1889 -
    // 1516 = 373 inside the window, well right of its middle.
    const PopoverLayout atEdge = popoverLayout(icon, QSize(390, 440), QRect(0, 24, 1920, 1056));
    // The window is pushed left, so the beak moves right to keep pointing at the icon.
    QCOMPARE(atEdge.frame.x() + atEdge.beakX, qreal(icon.center().x()));

    // The anchor's centre at x 1 lies left of the frame, so the tip cannot reach it. The beak
    // stops where its base still clears the rounded corner, one half width past the radius.
    const PopoverLayout farLeft
        = popoverLayout(QRect(0, 0, 4, 24), QSize(390, 440), QRect(0, 24, 1920, 1056));
    QCOMPARE(farLeft.beakX, popoverCornerRadius + popoverBeakHalfWidth);
}

void TestPanelGeometry::popoverMaskFollowsBeak()
{
    const PopoverLayout below
        = popoverLayout(QRect(990, 0, 20, 24), QSize(390, 440), QRect(0, 24, 1920, 1056));
    const QRegion mask = shapeMask(below.outline);
    // Two rows down, only the beak is solid: its own column is in the mask, while x 20 in the same
    // strip is cut away.
    QVERIFY(mask.contains(QPoint(qRound(below.beakX), 2)));
    QVERIFY(!mask.contains(QPoint(20, 2)));
    QVERIFY(mask.contains(below.content.center()));
    // The body starts below the beak, and its first pixel falls in the rounded corner.
    QVERIFY(!mask.contains(QPoint(0, popoverBeakHeight)));

    // Opening above turns the shape over: the beak's strip is now at the bottom of the frame, and
    // the content starts right after the top border.
    const PopoverLayout above
        = popoverLayout(QRect(990, 1056, 20, 24), QSize(390, 440), QRect(0, 0, 1920, 1056));
    QVERIFY(above.outline.contains(QPointF(above.beakX, above.frame.height() - 2)));
    QVERIFY(!above.outline.contains(QPointF(20, above.frame.height() - 2)));
    QCOMPARE(above.content.top(), popoverBorder);
}

// Runs with a QCoreApplication, so the tests here must not create widgets or pixmaps.
QTEST_GUILESS_MAIN(TestPanelGeometry)
#include "tst_panelgeometry.moc"
