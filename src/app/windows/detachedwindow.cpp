/*
 * A frameless top-level widget that paints its own shadow and glass base and handles its own edge
 * resizing. The layout margin equals m_shadowMargin and panelRect takes it off again, which is how
 * window and panel coordinates are kept apart. Changes of look, size or visibility run
 * updateShape, which passes the mask and blur region on to the native window. The content covers
 * the edges, so an application-wide filter catches the pointer there and handlePointer starts the
 * resize; m_resizing then tells resizeEvent to run the settle timer.
 */
#include "app/windows/detachedwindow.h"

#include "app/windows/panelgeometry.h"
#include "app/windows/pointerwindowdrag.h"
#include "app/windows/screenareas.h"
#include "app/windows/windowshadow.h"
#include "platform/plasmashell.h"
#include "platform/x11compositing.h"
#include "platform/x11desktop.h"
#include "views/contentview.h"
#include "views/paint/accessiblerole.h"
#include "views/paint/paperchrome.h"
#include "views/paint/roundedwindow.h"
#include "views/paint/thinscroller.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Opposite corners share a diagonal: top left and bottom right get the falling one, the other two
// the rising one. Needs at least one edge, as an empty set would come out as the vertical cursor.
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

DetachedWindow::DetachedWindow(QWidget *content, const QSize &contentSize)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    // Set before the native window exists, or it is created without an alpha channel.
    setAttribute(Qt::WA_TranslucentBackground);
    // A window to assistive technology, before the title asks for the interface.
    setAccessibleRole(this, QAccessible::Window);
    setWindowTitle(QStringLiteral("Tovanel")); // the program's name, untranslated
    setMinimumSize(ContentView::minimumPanelSize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(content);
    resize(contentSize);

    m_resizeSettled.setSingleShot(true);
    m_resizeSettled.setInterval(resizeSettleMs);
    // Each resizeEvent during a user's resize restarts this timer, so it fires only after the size
    // has been still for the whole interval.
    connect(&m_resizeSettled, &QTimer::timeout, this, [this] {
        m_resizing = false;
        Q_EMIT resizeFinished(this->contentSize());
    });
    qApp->installEventFilter(this);
}

DetachedWindow::~DetachedWindow() { qApp->removeEventFilter(this); }

void DetachedWindow::setShapedByMask(bool shaped)
{
    m_shapedByMask = shaped;
    updateShape();
}

void DetachedWindow::setDropsShadow(bool drops)
{
    // Both are read before the margin changes, because both are worked out from it. With a margin
    // going from 0 to 20, say, a 300 by 400 panel at (100, 100) gets a 340 by 440 window at (80,
    // 80), and the panel itself stays put.
    const QSize content = contentSize();
    const QRect panel = panelGeometry();
    m_shadowMargin = drops ? windowShadowMargin : 0;
    layout()->setContentsMargins(QMargins() + m_shadowMargin);
    setMinimumSize(ContentView::minimumPanelSize + 2 * QSize(m_shadowMargin, m_shadowMargin));
    setContentSize(content);
    movePanelTo(panel.topLeft());
    X11Compositing::setShadowMargin(windowHandle(), m_shadowMargin);
}

void DetachedWindow::setGlassLook(bool glass)
{
    m_glassLook = glass;
    updateShape();
    update();
}

void DetachedWindow::setBlurredBehind(bool blurred)
{
    m_blurredBehind = blurred;
    updateShape();
    update();
}

QSize DetachedWindow::contentSize() const { return panelRect().size(); }

void DetachedWindow::setContentSize(const QSize &size)
{
    resize(size + 2 * QSize(m_shadowMargin, m_shadowMargin));
}

QRect DetachedWindow::panelGeometry() const { return panelRect().translated(pos()); }

void DetachedWindow::movePanelTo(const QPoint &topLeft)
{
    // Holds the window's corner, not the panel's, so setVisible can hand it over as it is.
    m_placedAt = topLeft - QPoint(m_shadowMargin, m_shadowMargin);
    move(m_placedAt);
}

QRect DetachedWindow::panelRect() const
{
    return rect().adjusted(m_shadowMargin, m_shadowMargin, -m_shadowMargin, -m_shadowMargin);
}

QPainterPath DetachedWindow::panelOutline() const
{
    return roundedWindowPath(panelRect().size(), detachedCornerRadius)
        .translated(panelRect().topLeft());
}

QRegion DetachedWindow::panelRegion()
{
    // updateShape runs on each resize, show and change of look, so the region is kept between
    // calls. Comparing the whole rectangle, not just its size, also catches a panel shifted by a
    // new margin.
    if (m_panelRegionRect != panelRect()) {
        m_panelRegionRect = panelRect();
        m_panelRegion = shapeMask(panelOutline());
    }
    return m_panelRegion;
}

void DetachedWindow::updateShape()
{
    if (m_shapedByMask) {
        setMask(panelRegion());
    } else {
        clearMask();
    }
    // Blur needs both flags; otherwise an empty region is passed. windowHandle() is null until the
    // native window exists, which is why showEvent runs this again.
    const bool blurred = m_glassLook && m_blurredBehind;
    X11Compositing::setBlurBehind(windowHandle(), blurred ? panelRegion() : QRegion());
}

void DetachedWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_shadowMargin > 0) {
        // Drawn again only for a new size or a screen of another pixel density.
        const qreal ratio = devicePixelRatioF();
        // The image is held in device pixels: a 340 by 440 window at a ratio of 1.5 needs 510 by
        // 660.
        if (m_shadow.size() != size() * ratio || m_shadow.devicePixelRatio() != ratio) {
            m_shadow = windowShadowImage(size(), panelRect(), detachedCornerRadius, ratio);
        }
        painter.drawImage(0, 0, m_shadow);
    }
    if (m_glassLook) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(panelOutline(), translucentPanelBase(palette(), m_blurredBehind));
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
    // Set before the drag starts, so that size changes are counted from the first one. When
    // startResize returns no drag object, the settle timer alone reports the end.
    m_resizing = true;
    if (PointerWindowDrag *drag = PointerWindowDrag::startResize(this, edges, pointer)) {
        connect(drag, &PointerWindowDrag::finished, this, [this] {
            // A timer still pending would otherwise emit resizeFinished again after this one.
            m_resizeSettled.stop();
            m_resizing = false;
            Q_EMIT resizeFinished(contentSize());
        });
    }
}

void DetachedWindow::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen) {
        movePanelTo(centredFrame(contentSize(), screen->availableGeometry()).topLeft());
    }
}

bool DetachedWindow::isOffscreen() const
{
    return windowIsOffscreen(panelGeometry(), availableScreenAreas());
}

void DetachedWindow::setVisible(bool visible)
{
    // Read before the base call, which changes the hidden state. Showing a window that is already
    // shown therefore does not place it again.
    const bool showing = visible && isHidden();
    QWidget::setVisible(visible);
    if (showing) {
        // The native window exists now, and has not been drawn yet.
        PlasmaShell::placeAndKeepOutOfTaskbar(windowHandle(), m_placedAt);
    }
}

void DetachedWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateShape();
    // Sizes set by the program leave m_resizing false, so they never lead to resizeFinished.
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
    // The native window may be new: it is given what it was asked for before it existed.
    updateShape();
    X11Compositing::setShadowMargin(windowHandle(), m_shadowMargin);
}

void DetachedWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The resize cursor is application-wide: it must not outlive the window's edges.
    showEdgeCursor({});
    // A spontaneous hide comes from the window system, as when the window is minimised, and is not
    // reported.
    if (!event->spontaneous()) {
        Q_EMIT hidden();
    }
}

bool DetachedWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // Popups and other top-level widgets are their own window(), so their pointer events are left
    // alone.
    if (!widget || widget->window() != this) {
        return false;
    }
    return handlePointer(watched, event);
}

bool DetachedWindow::handlePointer(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove) {
        // Children get Leave events of their own as the pointer crosses them; only leaving the
        // window itself ends the edge cursor.
        if (type == QEvent::Leave && watched == this) {
            showEdgeCursor({});
        }
        return false;
    }
    auto *mouse = static_cast<QMouseEvent *>(event);
    // The grips lie along the panel's edges and take in the shadow around them.
    const QPoint local = mapFromGlobal(mouse->globalPosition().toPoint()) - panelRect().topLeft();
    // With a margin of 20, a pointer at (10, 50) in the window is at (-10, 30) here: negative
    // values lie in the shadow.
    const Qt::Edges edges = resizeEdgesAt(local, contentSize(), scrollKnobs());
    if (type == QEvent::MouseMove) {
        // While a button is held the cursor stays as it is, so a text selection dragged across an
        // edge does not change it. Moves are passed on either way, which keeps hover effects
        // working.
        if (mouse->buttons() == Qt::NoButton) {
            showEdgeCursor(edges);
        }
        return false;
    }
    // Stands before the button test, so a right click also brings the window forward.
    if (!isActiveWindow()) {
        // A first click into the inactive window activates it and still acts.
        activateWindow();
        raise();
    }
    if (mouse->button() != Qt::LeftButton || !edges) {
        return false;
    }
    startResize(edges, mouse->globalPosition().toPoint());
    // Uses the press up, so the widget under the edge does not also act on it.
    return true;
}

QList<QRect> DetachedWindow::scrollKnobs() const
{
    QList<QRect> knobs;
    for (const ThinScroller *scroller : findChildren<ThinScroller *>()) {
        if (const std::optional<QRect> knob = scroller->knobRect()) {
            // Goes from scroller to window to panel coordinates. With a margin of 20, a scroller
            // at (310, 60) in the window and a knob at (2, 5) in it give (292, 45).
            knobs.append(knob->translated(scroller->mapTo(this, QPoint()) - panelRect().topLeft()));
        }
    }
    return knobs;
}

// Override cursors form a stack, and m_cursorEdges records whether this window has one on it. The
// old one is popped before a new one is pushed, so going from an edge to a corner leaves a single
// entry, and clearing the edges removes it.
void DetachedWindow::showEdgeCursor(Qt::Edges edges)
{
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
