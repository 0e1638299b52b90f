/*
 * Drives a real DetachedWindow with synthetic mouse events to check its flags, edge resizing,
 * corner mask and who gets a press at the right edge. Each test builds its own window around a
 * QPlainTextEdit at a known size, so the expected sizes and points are plain arithmetic. Tests
 * that use the mouse or the mask first wait for the window to be exposed.
 */
#include "app/detachedwindow.h"
#include "views/thinscroller.h"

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
    QSignalSpy finished(&window, &DetachedWindow::resizeFinished);

    // Without a window manager the resize runs by hand; the press lands on the content.
    const QPoint corner(398, 298);
    // The corner is one pixel short of the last one, (399, 299). The press is sent to the viewport
    // in its own coordinates, the move and release to the window.
    QTest::mousePress(
        editor->viewport(), Qt::LeftButton, {}, editor->viewport()->mapFrom(&window, corner));
    QTest::mouseMove(&window, corner + QPoint(100, 50));
    // 400 + 100 by 300 + 50: the size follows the pointer at once, but nothing is reported while
    // the button is down.
    QCOMPARE(window.size(), QSize(500, 350));
    QCOMPARE(finished.count(), 0);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, corner + QPoint(100, 50));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toSize(), QSize(500, 350));

    // Nor does a resize the program makes itself count as the user's.
    window.resize(450, 320);
    // Leaves time for a delayed report, which a check made at once would miss.
    QTest::qWait(400);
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
    // This point lies outside the old 400 by 300, so the mask must have been made anew for the new
    // size.
    QVERIFY(window.mask().contains(QPoint(590, 250)));
    QVERIFY(!window.mask().contains(QPoint(599, 499)));
    window.setShapedByMask(false);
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
    // The rect is optional and is dereferenced below, so wait until it has a value.
    QTRY_VERIFY(scroller->knobRect().has_value());

    // The rightmost pixel column is the resize grip's and the knob's alike.
    const QPoint onKnob(399, scroller->mapTo(&window, scroller->knobRect()->center()).y());
    const QPoint local = scroller->mapFrom(&window, onKnob);
    QTest::mousePress(scroller, Qt::LeftButton, {}, local);
    QTest::mouseMove(scroller, local + QPoint(0, 100));
    QTest::mouseRelease(scroller, Qt::LeftButton, {}, local + QPoint(0, 100));
    // Had the grip taken the press, the window would have changed size and the text stayed at the
    // top.
    QVERIFY(editor->verticalScrollBar()->value() > 0);
    QCOMPARE(window.size(), QSize(400, 300));
}

QTEST_MAIN(TestDetachedWindow)
#include "tst_detachedwindow.moc"
