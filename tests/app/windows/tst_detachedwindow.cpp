/*
 * Drives a real DetachedWindow with synthetic mouse events and checks its flags, its resizing by
 * the edges, its rounded mask and its shadow margin. Sizes are compared at two levels: the
 * window's own, and the panel's, which stays the same when the shadow adds a margin around it. The
 * tests that press or look at laid-out widgets first wait until the window is exposed.
 */
#include "app/windows/detachedwindow.h"
#include "app/windows/windowshadow.h"
#include "views/contentview.h"
#include "views/paint/thinscroller.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

class TestDetachedWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void isTranslucentFramelessTopLevel();
    void edgeDragResizesAndReportsTheSizeOnce();
    void maskCutsTheCorners();
    void scrollKnobUnderTheRightGripDrags();
    void shadowMarginLeavesThePanelAsItWas();
};

void TestDetachedWindow::isTranslucentFramelessTopLevel()
{
    DetachedWindow window(new QPlainTextEdit, QSize(500, 400));
    QVERIFY(window.isWindow());
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(window.size(), QSize(500, 400));
}

void TestDetachedWindow::edgeDragResizesAndReportsTheSizeOnce()
{
    auto *editor = new QPlainTextEdit;
    DetachedWindow window(editor, QSize(400, 300));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The spy starts after the window is exposed, so a report made while showing it would not be
    // counted.
    QSignalSpy finished(&window, &DetachedWindow::resizeFinished);

    // Without a window manager the resize runs by hand; the press lands on the content.
    const QPoint corner(398, 298);
    // The corner is 2 px inside the 400x300 window, where the editor covers it. The press
    // therefore goes to the editor's viewport, in that widget's coordinates, while the move and
    // release go to the window.
    QTest::mousePress(
        editor->viewport(), Qt::LeftButton, {}, editor->viewport()->mapFrom(&window, corner));
    QTest::mouseMove(&window, corner + QPoint(100, 50));
    QCOMPARE(window.size(), QSize(500, 350));
    QCOMPARE(finished.count(), 0);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, corner + QPoint(100, 50));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toSize(), QSize(500, 350));

    // Nor does a resize the program makes itself count as the user's.
    window.resize(450, 320);
    // Waits past the settle time, so that a report delayed by it would have arrived before the
    // count is read again.
    QTest::qWait(DetachedWindow::resizeSettleMs + 100);
    QCOMPARE(finished.count(), 1);
}

void TestDetachedWindow::maskCutsTheCorners()
{
    DetachedWindow window(new QPlainTextEdit, QSize(400, 300));
    window.setShapedByMask(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.mask().contains(QPoint(0, 0)));
    QVERIFY(window.mask().contains(QPoint(200, 150)));
    window.resize(600, 500);
    // This point lies outside the old 400x300 shape, so it is in the mask only if the resize
    // rebuilt it. The next point is the new bottom right pixel, which the rounding cuts away.
    QVERIFY(window.mask().contains(QPoint(590, 250)));
    QVERIFY(!window.mask().contains(QPoint(599, 499)));
    window.setShapedByMask(false);
    // In Qt an empty region means that no mask is set, not that the whole window is hidden.
    QVERIFY(window.mask().isEmpty());
}

void TestDetachedWindow::scrollKnobUnderTheRightGripDrags()
{
    auto *editor = new QPlainTextEdit;
    auto *scroller = new ThinScroller(editor);
    editor->setPlainText(QStringLiteral("line\n").repeated(300));
    DetachedWindow window(editor, QSize(400, 300));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The knob may appear some time after the window does, and the lines below dereference the
    // optional, so poll until it holds a rectangle.
    QTRY_VERIFY(scroller->knobRect().has_value());

    // The rightmost pixel column is the resize grip's and the knob's alike.
    const QPoint onKnob(399, scroller->mapTo(&window, scroller->knobRect()->center()).y());
    // Mapped once before the press, so the whole drag is relative to where the knob was at the
    // start.
    const QPoint local = scroller->mapFrom(&window, onKnob);
    QTest::mousePress(scroller, Qt::LeftButton, {}, local);
    QTest::mouseMove(scroller, local + QPoint(0, 100));
    QTest::mouseRelease(scroller, Qt::LeftButton, {}, local + QPoint(0, 100));
    QVERIFY(editor->verticalScrollBar()->value() > 0);
    QCOMPARE(window.size(), QSize(400, 300));
}

void TestDetachedWindow::shadowMarginLeavesThePanelAsItWas()
{
    auto *content = new QPlainTextEdit;
    DetachedWindow window(content, QSize(400, 300));
    window.movePanelTo(QPoint(100, 80));
    window.setDropsShadow(true);
    const QSize margins = 2 * QSize(windowShadowMargin, windowShadowMargin);
    // The window grows by the margin on both sides, while the content keeps its size and the panel
    // its place on the screen.
    QCOMPARE(window.size(), QSize(400, 300) + margins);
    QCOMPARE(window.contentSize(), QSize(400, 300));
    QCOMPARE(window.panelGeometry(), QRect(100, 80, 400, 300));
    QCOMPARE(window.minimumSize(), ContentView::minimumPanelSize + margins);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(content->geometry(),
        QRect(QPoint(windowShadowMargin, windowShadowMargin), QSize(400, 300)));

    // A press in the shadow beside the panel's right edge grips that edge; the size reported is
    // the panel's, as stored for the next popover.
    QSignalSpy finished(&window, &DetachedWindow::resizeFinished);
    // The panel's columns end at margin + 399, so this point is just outside it, halfway down its
    // right edge. Dragging 60 px sideways makes the width 400 + 60 = 460 and leaves the height at
    // 300.
    const QPoint inShadow(windowShadowMargin + 400 + 5, windowShadowMargin + 150);
    QTest::mousePress(&window, Qt::LeftButton, {}, inShadow);
    QTest::mouseMove(&window, inShadow + QPoint(60, 0));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, inShadow + QPoint(60, 0));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toSize(), QSize(460, 300));
    QCOMPARE(window.contentSize(), QSize(460, 300));

    // Without the shadow the window is the panel again: the margin goes, but the dragged width and
    // the panel's top left corner stay.
    window.setDropsShadow(false);
    QCOMPARE(window.size(), QSize(460, 300));
    QCOMPARE(window.panelGeometry().topLeft(), QPoint(100, 80));
}

QTEST_MAIN(TestDetachedWindow)
#include "tst_detachedwindow.moc"
