/*
 * Turns each toggle into showing, hiding or raising one of two windows. state() takes a snapshot,
 * the toggle rules pick a ToggleAction from it and apply() carries it out. popover() and
 * detached() build their window at the first use and wire its signals, so code that must not build
 * one tests the pointers instead. m_detachedHiddenWithApp carries the memory of a hidden detached
 * window over to the next toggle; showPopover and raiseDetached clear it.
 */
#include "app/panelpresenter.h"

#include "app/togglerules.h"
#include "app/windows/detachedwindow.h"
#include "app/windows/popoverlayout.h"
#include "app/windows/popoverwindow.h"
#include "store/tabsstore.h"
#include "views/contentview.h"

#include <QGuiApplication>
#include <QScreen>

PanelPresenter::PanelPresenter(TabsStore *store, PanelSource<PopoverWindow> popover,
    PanelSource<DetachedWindow> detached, std::function<QRect()> anchor,
    std::function<QSize()> size, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_popoverSource(std::move(popover))
    , m_detachedSource(std::move(detached))
    , m_anchor(std::move(anchor))
    , m_size(std::move(size))
{
}

PopoverWindow *PanelPresenter::popover()
{
    // The connections are made together with the panel, so later calls add no second set.
    if (!m_popover) {
        const NotePanel<PopoverWindow> panel = m_popoverSource();
        m_popover = panel.window;
        connect(panel.content, &ContentView::closeRequested, m_popover, &QWidget::hide);
        // Hiding the popover from inside its own mouse handler would cut the drag short.
        connect(panel.content, &ContentView::windowDragStarted, this, &PanelPresenter::tearOff,
            Qt::QueuedConnection);
        connect(m_popover, &PopoverWindow::closed, m_store, &TabsStore::flush);
    }
    return m_popover;
}

DetachedWindow *PanelPresenter::detached()
{
    if (!m_detached) {
        const NotePanel<DetachedWindow> panel = m_detachedSource();
        m_detached = panel.window;
        connect(panel.content, &ContentView::closeRequested, m_detached, &QWidget::hide);
        connect(panel.content, &ContentView::windowDragStarted, m_detached,
            &DetachedWindow::startMoveWithPointer);
        connect(m_detached, &DetachedWindow::hidden, m_store, &TabsStore::flush);
    }
    return m_detached;
}

PresentationState PanelPresenter::state() const
{
    // Reads the pointers directly, because asking for the state must not build a panel.
    const bool detachedShown = m_detached && m_detached->isVisible();
    const bool popoverShown = m_popover && m_popover->isVisible();
    // A window hidden by HideDetached still counts as shown for the rules, though it is neither
    // visible nor active.
    return { detachedShown || m_detachedHiddenWithApp, m_detached && m_detached->isActiveWindow(),
        popoverShown, popoverShown && m_popover->isOffscreen() };
}

void PanelPresenter::toggleFromTray() { apply(trayClickAction(state())); }

void PanelPresenter::toggleFromHotkey() { apply(hotkeyAction(state())); }

void PanelPresenter::bringToFront() { apply(showAction(state())); }

void PanelPresenter::apply(ToggleAction action)
{
    switch (action) {
    case ToggleAction::RaiseDetached:
        raiseDetached(false);
        break;
    case ToggleAction::RaiseDetachedAndFocusEditor:
        raiseDetached(true);
        break;
    case ToggleAction::HideDetached:
        detached()->hide();
        // A close request from the content hides the window directly and leaves this flag alone,
        // so only the toggle's hide is remembered.
        m_detachedHiddenWithApp = true;
        break;
    case ToggleAction::ShowPopover:
        showPopover();
        break;
    case ToggleAction::ShowPopoverAndFocusEditor:
        showPopover();
        m_store->requestEditorFocus();
        break;
    case ToggleAction::ReopenPopover:
        // Showing it anew asks m_anchor and m_size again, so the popover moves to where the icon
        // is now.
        popover()->hide();
        showPopover();
        break;
    case ToggleAction::ClosePopover:
        popover()->hide();
        break;
    case ToggleAction::LeaveAsIs:
        break;
    }
}

void PanelPresenter::setPopoverAvailable(std::function<bool()> available)
{
    m_popoverAvailable = std::move(available);
}

void PanelPresenter::setDetachedAnchor(std::function<std::optional<QRect>()> anchor)
{
    m_detachedAnchor = std::move(anchor);
}

void PanelPresenter::showPopover()
{
    if (m_popoverAvailable()) {
        m_detachedHiddenWithApp = false;
        popover()->showAt(m_anchor(), m_size());
    } else {
        showDetached();
    }
}

void PanelPresenter::showDetached()
{
    // A size remembered from a larger screen shrinks to fit this one (down to the minimum).
    const QScreen *screen = QGuiApplication::primaryScreen();
    DetachedWindow *window = detached();
    // Sized before it is placed, since the layout below starts from contentSize(). A remembered
    // 900 x 1400 on an available area of 1920 x 1040 is asked for as 900 x 1040.
    window->setContentSize(
        screen ? m_size().boundedTo(screen->availableGeometry().size()) : m_size());
    if (const std::optional<QRect> icon = m_detachedAnchor()) {
        // Where the popover's panel would be.
        const QScreen *at = QGuiApplication::screenAt(icon->center());
        // An icon whose centre lies on no screen falls back to the primary one; with no screen at
        // all, an area of the window's own size stands in.
        at = at ? at : screen;
        const PopoverLayout layout = popoverLayout(*icon, window->contentSize(),
            at ? at->availableGeometry() : QRect({}, window->contentSize()));
        // The frame is in screen coordinates and the content relative to it, so their sum is the
        // content's corner on the screen.
        window->movePanelTo(layout.frame.topLeft() + layout.content.topLeft());
    } else {
        window->centreOnScreen();
    }
    raiseDetached(false);
}

void PanelPresenter::raiseDetached(bool focusEditor)
{
    m_detachedHiddenWithApp = false;
    DetachedWindow *window = detached();
    // screensDidChange passes over a hidden window, so one that lost its screen meanwhile is
    // brought back here.
    if (window->isOffscreen()) {
        window->centreOnScreen();
    }
    window->show();
    window->raise();
    window->activateWindow();
    if (focusEditor) {
        m_store->requestEditorFocus();
    }
}

void PanelPresenter::tearOff(const QPoint &pressedAt)
{
    // The call arrives queued, so the popover may have closed since the drag began; then there is
    // nothing to tear off.
    if (!m_popover->isVisible()) {
        return;
    }
    // Read while the popover is still in place; the window then takes over the same corner.
    const QRect place = m_popover->contentGeometry();
    m_popover->hide();
    DetachedWindow *window = detached();
    window->setContentSize(m_size());
    window->movePanelTo(place.topLeft());
    window->show();
    window->raise();
    window->activateWindow();
    // The press went to the popover, so this window has seen none of its own and must be told
    // where it happened.
    window->continueMoveFromPopover(pressedAt);
}

void PanelPresenter::screensDidChange()
{
    // The detached window is moved back into view, but a popover belongs at its icon, so it is
    // closed and placed afresh at the next showing.
    if (m_detached && m_detached->isVisible() && m_detached->isOffscreen()) {
        m_detached->centreOnScreen();
        m_detached->raise();
        m_detached->activateWindow();
    }
    if (m_popover && m_popover->isVisible() && m_popover->isOffscreen()) {
        m_popover->hide();
    }
}
