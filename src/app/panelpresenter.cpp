#include "app/panelpresenter.h"

#include "app/detachedwindow.h"
#include "app/popoverwindow.h"
#include "app/togglerules.h"
#include "store/tabsstore.h"
#include "views/contentview.h"

#include <QGuiApplication>
#include <QScreen>

PanelPresenter::PanelPresenter(TabsStore *store, NotePanel<PopoverWindow> popover,
    NotePanel<DetachedWindow> detached, std::function<QRect()> anchor, std::function<QSize()> size,
    QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_popover(popover.window)
    , m_detached(detached.window)
    , m_anchor(std::move(anchor))
    , m_size(std::move(size))
{
    connect(popover.content, &ContentView::closeRequested, m_popover, &QWidget::hide);
    connect(detached.content, &ContentView::closeRequested, m_detached, &QWidget::hide);
    // Hiding the popover from inside its own mouse handler would cut the drag short.
    connect(popover.content, &ContentView::windowDragStarted, this, &PanelPresenter::tearOff,
        Qt::QueuedConnection);
    connect(detached.content, &ContentView::windowDragStarted, m_detached,
        &DetachedWindow::startMoveWithPointer);
    connect(m_popover, &PopoverWindow::closed, store, &TabsStore::flush);
    connect(m_detached, &DetachedWindow::hidden, store, &TabsStore::flush);
}

PresentationState PanelPresenter::state() const
{
    return { m_detached->isVisible() || m_detachedHiddenWithApp, m_detached->isActiveWindow(),
        m_popover->isVisible(), m_popover->isVisible() && m_popover->isOffscreen() };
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
        m_detached->hide();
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
        m_popover->hide();
        showPopover();
        break;
    case ToggleAction::ClosePopover:
        m_popover->hide();
        break;
    case ToggleAction::LeaveAsIs:
        break;
    }
}

void PanelPresenter::setPopoverAvailable(std::function<bool()> available)
{
    m_popoverAvailable = std::move(available);
}

void PanelPresenter::showPopover()
{
    if (m_popoverAvailable()) {
        m_detachedHiddenWithApp = false;
        m_popover->showAt(m_anchor(), m_size());
    } else {
        showDetached();
    }
}

void PanelPresenter::showDetached()
{
    // A size remembered from a larger screen shrinks to fit this one (down to the minimum).
    const QScreen *screen = QGuiApplication::primaryScreen();
    m_detached->setContentSize(
        screen ? m_size().boundedTo(screen->availableGeometry().size()) : m_size());
    m_detached->centreOnScreen();
    raiseDetached(false);
}

void PanelPresenter::raiseDetached(bool focusEditor)
{
    m_detachedHiddenWithApp = false;
    if (m_detached->isOffscreen()) {
        m_detached->centreOnScreen();
    }
    m_detached->show();
    m_detached->raise();
    m_detached->activateWindow();
    if (focusEditor) {
        m_store->requestEditorFocus();
    }
}

void PanelPresenter::tearOff(const QPoint &pressedAt)
{
    if (!m_popover->isVisible()) {
        return;
    }
    const QRect place = m_popover->contentGeometry();
    m_popover->hide();
    m_detached->setContentSize(m_size());
    m_detached->movePanelTo(place.topLeft());
    m_detached->show();
    m_detached->raise();
    m_detached->activateWindow();
    m_detached->continueMoveFromPopover(pressedAt);
}

void PanelPresenter::screensDidChange()
{
    if (m_detached->isVisible() && m_detached->isOffscreen()) {
        m_detached->centreOnScreen();
        m_detached->raise();
        m_detached->activateWindow();
    }
    if (m_popover->isVisible() && m_popover->isOffscreen()) {
        m_popover->hide();
    }
}
