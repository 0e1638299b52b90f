/*
 * A frameless top-level window that handles its own edge cursors, edge resizing and rounded mask.
 * An application-wide event filter passes mouse events on the window and its children to
 * handlePointer(), which shows a resize cursor or starts a resize. The end of a resize is
 * announced through resizeFinished, either by the drag object or by a timer that runs out once
 * resize events stop coming.
 */
#include "app/detachedwindow.h"

#include "app/panelgeometry.h"
#include "app/pointerwindowdrag.h"
#include "app/screenareas.h"
#include "platform/x11desktop.h"
#include "views/contentview.h"
#include "views/roundedwindow.h"
#include "views/thinscroller.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Counted afresh from each resize event: with events at 0, 100 and 250 ms, the timer fires at 550
// ms.
constexpr int resizeSettleMs = 300;

// Expects at least one edge, since an empty set would come out as the vertical cursor;
// showEdgeCursor() tests for that first.
Qt::CursorShape cursorFor(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool falling
            = edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

} // namespace

DetachedWindow::DetachedWindow(QWidget *content, const QSize &size)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    // Set before the native window exists, or it is created without an alpha channel.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Tovanel"));
    setMinimumSize(ContentView::minimumPanelSize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(content);
    resize(size);

    m_resizeSettled.setSingleShot(true);
    m_resizeSettled.setInterval(resizeSettleMs);
    connect(&m_resizeSettled, &QTimer::timeout, this, [this] {
        m_resizing = false;
        Q_EMIT resizeFinished(this->size());
    });
    // The content fills the window without margins, so presses near an edge land on child widgets.
    // Filtering at the application catches them all, including children created later.
    qApp->installEventFilter(this);
}

DetachedWindow::~DetachedWindow() { qApp->removeEventFilter(this); }

void DetachedWindow::setShapedByMask(bool shaped)
{
    m_shapedByMask = shaped;
    updateMask();
}

void DetachedWindow::updateMask()
{
    if (m_shapedByMask) {
        setMask(shapeMask(roundedWindowPath(size(), detachedCornerRadius)));
    } else {
        clearMask();
    }
}

void DetachedWindow::startMoveWithPointer(const QPoint &pressedAt)
{
    PointerWindowDrag::startMove(this, pressedAt);
}

void DetachedWindow::continueMoveFromPopover(const QPoint &pressedAt)
{
    PointerWindowDrag::startMoveByHand(this, pressedAt);
}

void DetachedWindow::startResize(Qt::Edges edges, const QPoint &pointer)
{
    m_resizing = true;
    // A returned drag reports its own end. On null there is no such signal, and the timer
    // restarted in resizeEvent() ends the resize instead.
    if (PointerWindowDrag *drag = PointerWindowDrag::startResize(this, edges, pointer)) {
        connect(drag, &PointerWindowDrag::finished, this, [this] {
            // A timeout still pending would announce the same resize a second time.
            m_resizeSettled.stop();
            m_resizing = false;
            Q_EMIT resizeFinished(size());
        });
    }
}

void DetachedWindow::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen) {
        move(centredFrame(size(), screen->availableGeometry()).topLeft());
    }
}

bool DetachedWindow::isOffscreen() const
{
    return windowIsOffscreen(frameGeometry(), availableScreenAreas());
}

void DetachedWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateMask();
    // Size changes made by the program, such as the one in the constructor, leave the timer alone
    // and are not announced.
    if (m_resizing) {
        m_resizeSettled.start();
    }
}

void DetachedWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Window managers may forget these while the window is hidden.
    X11Desktop::keepOutOfTaskbar(windowHandle());
    X11Desktop::showOnAllWorkspaces(windowHandle());
}

void DetachedWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The resize cursor is application-wide: it must not outlive the window's edges.
    showEdgeCursor({});
    // Spontaneous hides come from the window system, for example on minimising, and do not count
    // as the panel being closed.
    if (!event->spontaneous()) {
        Q_EMIT hidden();
    }
}

bool DetachedWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // The filter sees events for every object in the application. Menus and dialogs are windows of
    // their own, so window() rules them out even when they are parented here.
    if (!widget || widget->window() != this) {
        return false;
    }
    return handlePointer(watched, event);
}

bool DetachedWindow::handlePointer(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove) {
        // A Leave from a child may just mean that the pointer moved on to a sibling inside the
        // window.
        if (type == QEvent::Leave && watched == this) {
            showEdgeCursor({});
        }
        return false;
    }
    auto *mouse = static_cast<QMouseEvent *>(event);
    // The event's local position belongs to whichever child is watched, so the global one is
    // mapped to the window.
    const QPoint local = mapFromGlobal(mouse->globalPosition().toPoint());
    const Qt::Edges edges = resizeEdgesAt(local, size(), scrollKnobs());
    if (type == QEvent::MouseMove) {
        // While a button is held, as when selecting text, the cursor stays as it is.
        if (mouse->buttons() == Qt::NoButton) {
            showEdgeCursor(edges);
        }
        return false;
    }
    if (!isActiveWindow()) {
        // A first click into the inactive window activates it and still acts.
        activateWindow();
        raise();
    }
    if (mouse->button() != Qt::LeftButton || !edges) {
        return false;
    }
    startResize(edges, mouse->globalPosition().toPoint());
    // Consumes the press, so the child under the edge does not act on it too.
    return true;
}

QList<QRect> DetachedWindow::scrollKnobs() const
{
    QList<QRect> knobs;
    for (const ThinScroller *scroller : findChildren<ThinScroller *>()) {
        if (const std::optional<QRect> knob = scroller->knobRect()) {
            // Moves the knob from scroller to window coordinates: a knob at (2, 40) in a scroller
            // at (300, 10) lands at (302, 50).
            knobs.append(knob->translated(scroller->mapTo(this, QPoint())));
        }
    }
    return knobs;
}

void DetachedWindow::showEdgeCursor(Qt::Edges edges)
{
    // Override cursors form a stack, and this window keeps at most one entry on it. Without this
    // return, every mouse move along an edge would push another; going from one edge to a corner
    // pops the old entry before pushing the new.
    if (edges == m_cursorEdges) {
        return;
    }
    if (m_cursorEdges) {
        QApplication::restoreOverrideCursor();
    }
    if (edges) {
        QApplication::setOverrideCursor(cursorFor(edges));
    }
    m_cursorEdges = edges;
}
