// The pointer side of the tab strip: presses, clicks, chip drags, the wheel, the context menu
// and the tooltips.
#include "views/tabstrip/tabstripview.h"

#include "store/tabsstore.h"
#include "text/elide.h"
#include "views/paint/motion.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace {

constexpr int arrowPageMs = 250;
// A title has no length limit; a note whose first line is a pasted megabyte would otherwise
// freeze the pointer while its tooltip is laid out.
constexpr qsizetype shownTitleLength = 100;
constexpr int settleMs = 150;
// A wheel notch scrolls the band by one chip.
constexpr double wheelNotch = 120;

// As a click on empty space in a window would: the editor loses keyboard focus, so the strip
// takes its browsing look. Asked of the application, not of the active window, because the
// popover is a popup, which Qt never makes the active window.
void takeFocusFromEditor(const QWidget *strip)
{
    QWidget *focused = QApplication::focusWidget();
    if (focused && focused->window() == strip->window()) {
        focused->clearFocus();
    }
}

} // namespace

void TabStripView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // A drag whose release never came (a menu or another window took the pointer) drops now,
    // and a new press does not wait for the last drop's glide.
    if (const auto dragged = m_drag.draggingTabID(); dragged && !m_drag.isSettling()) {
        onChipReleased(*dragged);
    }
    if (m_settleTimer.isActive()) {
        commitDrop();
    }
    const QPointF pos = event->position();
    const Part part = partAt(pos);
    m_press = Press { part, pos, part == Part::Chip ? chipAt(pos).value_or(QUuid()) : QUuid() };
    if (part == Part::WindowDrag) {
        m_windowDrag.press(event->globalPosition().toPoint());
    }
}

void TabStripView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    if (const auto hovered = chipAt(pos); hovered != m_hoveredTabID) {
        m_hoveredTabID = hovered;
        update();
    }
    if (!m_press) {
        return;
    }
    if (m_press->part == Part::WindowDrag) {
        if (const auto pressedAt = m_windowDrag.move(event->globalPosition().toPoint())) {
            m_press.reset();
            Q_EMIT windowDragStarted(*pressedAt);
        }
    } else if (m_press->part == Part::Chip) {
        onChipMoved(m_press->chip, pos - m_press->at);
    }
}

void TabStripView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_press) {
        return;
    }
    const Press press = *std::exchange(m_press, std::nullopt);
    switch (press.part) {
    case Part::Chip:
        onChipReleased(press.chip);
        break;
    case Part::WindowDrag:
        m_windowDrag.release();
        break;
    default:
        // A button acts when released over itself.
        if (partAt(event->position()) == press.part) {
            clickButton(press.part);
        }
    }
}

void TabStripView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (std::exchange(m_hoveredTabID, std::nullopt)) {
        update();
    }
}

void TabStripView::wheelEvent(QWheelEvent *event)
{
    const TabBand now = band();
    if (m_drag.draggingTabID() || now.maximumScrollX() <= 0) {
        event->ignore();
        return;
    }
    const QPointF delta = event->pixelDelta().isNull()
        ? QPointF(event->angleDelta()) / wheelNotch * now.pitch()
        : QPointF(event->pixelDelta());
    const double along = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    scrollTo(now.scrollX - along, 0);
}

void TabStripView::contextMenuEvent(QContextMenuEvent *event)
{
    const auto id = chipAt(event->pos());
    // Not in the middle of a left-button press, whose release the menu would swallow.
    if (!id || m_press) {
        event->ignore();
        return;
    }
    popUpTabMenu(*id, event->globalPos());
}

void TabStripView::showActiveTabMenu()
{
    const qsizetype position = m_store.tabIDs().indexOf(m_store.activeTabID());
    if (position < 0) {
        return;
    }
    const QRectF chip = band().chipFrame(position);
    popUpTabMenu(m_store.activeTabID(), mapToGlobal(chip.bottomLeft().toPoint()));
}

void TabStripView::popUpTabMenu(const QUuid &id, const QPoint &globalPos)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The chip's own tab, whichever is active.
    QAction *remove = menu->addAction(tr("Remove tab"));
    connect(remove, &QAction::triggered, this, [this, id] { m_store.close(id); });
    // A read-only folder keeps every tab; the notice bar says why.
    remove->setEnabled(!m_store.isReadOnly());
    menu->popup(globalPos);
}

bool TabStripView::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto *help = static_cast<QHelpEvent *>(event);
    const TabBand now = band();
    if (const auto position = now.indexAt(help->pos())) {
        const QUuid id = m_store.tabIDs().at(*position);
        QToolTip::showText(
            help->globalPos(), shownTitle(id), this, now.chipFrame(*position).toAlignedRect());
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

QString TabStripView::shownTitle(const QUuid &id) const
{
    return cutAfterCharacters(m_store.title(id), shownTitleLength);
}

void TabStripView::clickButton(Part part)
{
    switch (part) {
    case Part::Plus:
        if (m_store.isReadOnly()) {
            // Said, as the editor says a refused key: a tab there could never be saved.
            QToolTip::showText(mapToGlobal(frames().plusButton.bottomLeft().toPoint()),
                tr("No tab can be added: the notes folder is read-only."), this);
            break;
        }
        m_store.newTab();
        break;
    case Part::LeftArrow:
    case Part::RightArrow: {
        const TabBand now = band();
        if (const auto target = now.arrowTarget(part == Part::LeftArrow ? -1 : 1)) {
            scrollTo(now.scrollToLeading(*target), Motion::duration(arrowPageMs));
        }
        break;
    }
    default:
        break;
    }
}

void TabStripView::onChipMoved(const QUuid &id, const QPointF &translation)
{
    const TabBand before = band();
    const TabDrag::Change change = m_drag.change(id, translation, m_store.tabIDs(), before);
    if (change.started) {
        // The band holds still while a chip is dragged.
        m_scrollX.jumpTo(before.scrollX);
    }
    if (m_drag.draggingTabID() == id) {
        retargetChips({ .dragStarted = change.started, .targetChanged = change.targetChanged });
    }
}

void TabStripView::onChipReleased(const QUuid &id)
{
    switch (m_drag.drop(id, m_store.tabIDs(), band().pitch())) {
    case TabDrag::Drop::NotDragging:
        m_store.select(id);
        takeFocusFromEditor(this);
        break;
    case TabDrag::Drop::Vanished:
        retargetChips({});
        break;
    case TabDrag::Drop::Settling:
        retargetChips({ .settling = true });
        m_settleTimer.start(Motion::duration(settleMs));
        break;
    }
}

void TabStripView::commitDrop()
{
    m_settleTimer.stop();
    // The new order and the chips back at rest show in one update, so nothing visibly jumps.
    if (const auto move = m_drag.commit(m_store.tabIDs())) {
        m_store.moveTab(move->id, move->position);
    }
    retargetChips({});
}
