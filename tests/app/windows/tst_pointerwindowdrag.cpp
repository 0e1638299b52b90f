/*
 * Moves a plain window with PointerWindowDrag, both through startMove and through startMoveByHand,
 * and checks that the spot first pressed stays under the pointer. The drag is fed mouse events
 * sent straight to the window, and its finished signal must come once, on release.
 */
#include "app/windows/pointerwindowdrag.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

// The point pressed stays under the pointer, though the drag starts only past the drag distance.
class TestPointerWindowDrag : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pressedPointFollowsThePointer_data();
    void pressedPointFollowsThePointer();
};

void TestPointerWindowDrag::pressedPointFollowsThePointer_data()
{
    QTest::addColumn<bool>("byHand");
    QTest::newRow("handle of the window") << false;
    QTest::newRow("torn off the popover") << true;
}

void TestPointerWindowDrag::pressedPointFollowsThePointer()
{
    QFETCH(bool, byHand);
    QWidget window;
    window.setGeometry(100, 100, 200, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPoint pressedAt(150, 120);
    // The offset of the press inside the window, (150, 120) - (100, 100) = (50, 20), which must
    // hold after every step.
    const QPoint grabbed = pressedAt - window.pos();
    // The pointer is already 30 px right and 20 px up when the drag starts, so starting it must
    // move the window to (130, 80) to catch up.
    QCursor::setPos(pressedAt + QPoint(30, -20));
    PointerWindowDrag *drag = byHand ? PointerWindowDrag::startMoveByHand(&window, pressedAt)
                                     : PointerWindowDrag::startMove(&window, pressedAt);
    QVERIFY(drag); // no window manager offscreen
    QCOMPARE(window.pos() + grabbed, QCursor::pos());

    const QPoint pointer(400, 300);
    QMouseEvent move(QEvent::MouseMove, window.mapFromGlobal(pointer).toPointF(),
        pointer.toPointF(), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    // With the pointer at (400, 300) the window has to be at (350, 280).
    QCOMPARE(window.pos() + grabbed, pointer);

    QSignalSpy finished(drag, &PointerWindowDrag::finished);
    QMouseEvent release(QEvent::MouseButtonRelease, window.mapFromGlobal(pointer).toPointF(),
        pointer.toPointF(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &release);
    QCOMPARE(finished.count(), 1);
}

QTEST_MAIN(TestPointerWindowDrag)
#include "tst_pointerwindowdrag.moc"
