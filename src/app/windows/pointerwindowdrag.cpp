#include "app/windows/pointerwindowdrag.h"

#include "platform/x11desktop.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

PointerWindowDrag::PointerWindowDrag(QWidget *window, Qt::Edges edges, const QPoint &pointer)
    : QObject(window)
    , m_window(window)
    , m_edges(edges)
    , m_startPointer(pointer)
    , m_startGeometry(window->geometry())
{
    window->installEventFilter(this);
    // X11 refuses a pointer grab on a window not yet mapped (a popover just torn off): the grab
    // waits for the window to show.
    QWindow *handle = window->windowHandle();
    if (handle && !handle->isExposed()) {
        handle->installEventFilter(this);
    } else {
        window->grabMouse();
    }
}

static void putPressedPointUnderPointer(QWidget *window, const QPoint &pressedAt)
{
    window->move(window->pos() + QCursor::pos() - pressedAt);
}

PointerWindowDrag *PointerWindowDrag::startMove(QWidget *window, const QPoint &pressedAt)
{
    // The window manager holds the window by the pressed point, wherever the pointer is now.
    // Moving the window there first would not do: a window manager that keeps client-placed
    // windows on the screen would undo it for a window hanging off the edge.
    QWindow *handle = window->windowHandle();
    if (handle
        && (X11Desktop::startMove(handle, pressedAt * handle->devicePixelRatio())
            || handle->startSystemMove())) {
        return nullptr;
    }
    putPressedPointUnderPointer(window, pressedAt);
    return new PointerWindowDrag(window, {}, QCursor::pos());
}

PointerWindowDrag *PointerWindowDrag::startMoveByHand(QWidget *window, const QPoint &pressedAt)
{
    putPressedPointUnderPointer(window, pressedAt);
    return new PointerWindowDrag(window, {}, QCursor::pos());
}

PointerWindowDrag *PointerWindowDrag::startResize(
    QWidget *window, Qt::Edges edges, const QPoint &pointer)
{
    QWindow *handle = window->windowHandle();
    if (handle && handle->startSystemResize(edges)) {
        return nullptr;
    }
    return new PointerWindowDrag(window, edges, pointer);
}

QRect PointerWindowDrag::geometryFor(const QPoint &globalPos) const
{
    const QPoint delta = globalPos - m_startPointer;
    if (!m_edges) {
        return m_startGeometry.translated(delta);
    }
    const QSize minimum = m_window->minimumSize();
    QRect rect = m_startGeometry;
    if (m_edges & Qt::LeftEdge) {
        rect.setLeft(std::min(rect.left() + delta.x(), rect.right() + 1 - minimum.width()));
    }
    if (m_edges & Qt::RightEdge) {
        rect.setRight(std::max(rect.right() + delta.x(), rect.left() - 1 + minimum.width()));
    }
    if (m_edges & Qt::TopEdge) {
        rect.setTop(std::min(rect.top() + delta.y(), rect.bottom() + 1 - minimum.height()));
    }
    if (m_edges & Qt::BottomEdge) {
        rect.setBottom(std::max(rect.bottom() + delta.y(), rect.top() - 1 + minimum.height()));
    }
    return rect;
}

bool PointerWindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (m_window && watched == m_window->windowHandle()) {
        if (event->type() == QEvent::Expose && m_window->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            m_window->grabMouse();
        }
        return false;
    }
    if (watched != m_window) {
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        m_window->setGeometry(
            geometryFor(static_cast<QMouseEvent *>(event)->globalPosition().toPoint()));
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        m_window->releaseMouse();
        m_window->removeEventFilter(this);
        Q_EMIT finished();
        deleteLater();
        return true;
    }
    return false;
}
