/*
 * Paints closed notes as rows and turns pointer, keyboard and tooltip events into requests to
 * reopen or delete them. m_slot remembers by note id which row is hovered and what its trailing
 * slot shows; painting, hit tests and keys all read it, so mouse and keyboard act on one current
 * row. Layout works in content coordinates, and the scroll bar's value converts between those and
 * the viewport's. Deleting only emits a signal: m_notes changes in setNotes alone.
 */
#include "views/archive/archivelistview.h"

#include "views/archive/archivelistaccessible.h"
#include "views/archive/archiverowtext.h"
#include "views/paint/accessiblefactory.h"
#include "views/paint/labelcolors.h"
#include "views/paint/symbols.h"
#include "views/paint/thinscroller.h"
#include "views/paint/uifont.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace {

using ArchiveListLayout::Part;

constexpr qreal rowRadius = 7;
constexpr qreal buttonRadius = 6;
constexpr qreal symbolSide = 11;
constexpr double hoveredRowOpacity = 0.07;
constexpr double buttonOpacity = 0.13;
constexpr double confirmationOpacity = 0.14;

// A file that holds no note to show opens in the desktop's text editor instead.
QString reopenLabel(const ArchivedNote &note)
{
    return note.unreadable == ArchivedNote::Unreadable::No
        ? QCoreApplication::translate("ArchiveListView", "Reopen")
        : QCoreApplication::translate("ArchiveListView", "Open");
}
QString confirmationLabel() { return QCoreApplication::translate("ArchiveListView", "Delete?"); }

// One red for the question's text at full strength and for its button's ground at a low opacity.
QColor destructive(double opacity = 1)
{
    return QColor::fromRgbF(0.78f, 0.24f, 0.24f, static_cast<float>(opacity));
}

QString toolTipOf(Part part, const ArchivedNote &note)
{
    switch (part) {
    case Part::Reopen:
        return note.unreadable == ArchivedNote::Unreadable::No
            ? QCoreApplication::translate("ArchiveListView", "Reopen this note in a new tab")
            : QCoreApplication::translate("ArchiveListView", "Open this file in the text editor");
    case Part::Delete:
        return QCoreApplication::translate("ArchiveListView", "Delete this note from the archive");
    case Part::Confirmation:
        return QCoreApplication::translate(
            "ArchiveListView", "Erase this note for good — it is not kept anywhere");
    // A row's own tooltip comes from ArchiveRowText::rowTooltip, which showToolTip picks before it
    // would call this.
    case Part::Row:
        break;
    }
    return {};
}

void fillRounded(QPainter &painter, const QRectF &rect, qreal radius, const QColor &colour)
{
    // Leaves the painter without a pen, so text drawn after a fill needs setPen again.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(rect, radius, radius);
}

} // namespace

QString ArchiveListView::dateLabel(qsizetype index) const
{
    // The index must be a row of the list, as QList::at requires. The clock is read at each call,
    // so the label follows the current day whenever it is asked for or repainted.
    return ArchiveRowText::dateLabel(m_notes.at(index).closed, m_now(), locale());
}

void ArchiveListView::reopenNote(qsizetype index)
{
    // An index outside the list is ignored; the accessible interface passes -1 for a note that is
    // no longer here.
    if (index >= 0 && index < m_notes.size()) {
        Q_EMIT reopenRequested(m_notes.at(index));
    }
}

void ArchiveListView::deleteNote(qsizetype index)
{
    if (index >= 0 && index < m_notes.size()) {
        Q_EMIT deleteConfirmed(m_notes.at(index));
    }
}

ArchiveListView::ArchiveListView(QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_now([] { return QDateTime::currentDateTime(); })
{
    // Before anything asks for this widget's interface, which Qt keeps once made.
    installAccessibleFactory<ArchiveListView, ArchiveListAccessible>();
    setFrameShape(QFrame::NoFrame);
    // Titles are elided to the viewport's width, so there is nothing to scroll to sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The note window's slim scroller, shown while the list is longer than the panel.
    new ThinScroller(this);
    // Without tracking, Qt reports moves only while a button is held, and resting on a row would
    // not bring up its buttons.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    verticalScrollBar()->setSingleStep(int(ArchiveListLayout::rowHeight));
    // Takes focus by Tab as well as by click, so that the arrow, Return and Delete keys arrive
    // here.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Recently closed notes"));
}

void ArchiveListView::setNotes(const QList<ArchivedNote> &notes)
{
    // The row that showed its buttons keeps its place: the pointer rests on it, or the keyboard
    // went on from it, when a deleted entry leaves the list.
    const std::optional<qsizetype> hovered = hoveredIndex();
    // The hovered index had to be taken before this line, since it is found by looking for the
    // hovered id in the old list.
    m_notes = notes;
    m_slot.reset();
    // A press begun on the old entries must not end as a click on the new ones: its index may now
    // stand for another note.
    m_pressed.reset();
    updateScrollRange();
    // With index 2 of 5 deleted, the note that moved up to 2 is hovered; with index 4 deleted,
    // qMin(4, 3) picks the new last row.
    if (hovered && !m_notes.isEmpty()) {
        m_slot.hover(m_notes.at(qMin(*hovered, m_notes.size() - 1)).id);
    }
    viewport()->update();
}

void ArchiveListView::scrollToTop() { verticalScrollBar()->setValue(0); }

// The label widths are measured with the fonts paintSlot draws them in; change both together or
// the text will not fit its button. The first label depends on the note, so the Reopen button's
// width can differ between rows. An index outside the list measures a default note instead of
// failing.
ArchiveListLayout::RowGeometry ArchiveListView::rowGeometry(qsizetype index) const
{
    const QRectF row = ArchiveListLayout::rowRect(index, viewport()->width())
                           .translated(0, -verticalScrollBar()->value());
    return ArchiveListLayout::rowGeometry(row,
        QFontMetricsF(labelFont(11, QFont::Medium))
            .horizontalAdvance(reopenLabel(m_notes.value(index))),
        QFontMetricsF(labelFont(11, QFont::DemiBold)).horizontalAdvance(confirmationLabel()));
}

ArchiveSlot::Shows ArchiveListView::slotShows(qsizetype index) const
{
    return m_slot.showsFor(m_notes.at(index).id);
}

QFont ArchiveListView::labelFont(qreal size, QFont::Weight weight) const
{
    return uiFont(this, size, weight);
}

std::optional<ArchiveListView::Hit> ArchiveListView::hitAt(QPointF point) const
{
    // The row is looked up in content coordinates, but its parts are tested with the unshifted
    // point because rowGeometry is in viewport coordinates. Scrolled by 100, a point at y 10 is at
    // 110 in the content, in row 2, which spans 84 to 120 there and -16 to 20 in the viewport.
    const QPointF inContent(point.x(), point.y() + verticalScrollBar()->value());
    const std::optional<qsizetype> index
        = ArchiveListLayout::rowAt(inContent, viewport()->width(), m_notes.size());
    if (!index) {
        return std::nullopt;
    }
    return Hit { *index, ArchiveListLayout::partAt(rowGeometry(*index), point, slotShows(*index)) };
}

void ArchiveListView::hoverAt(const std::optional<QPointF> &point)
{
    const std::optional<Hit> hit = point ? hitAt(*point) : std::nullopt;
    const std::optional<QUuid> id = hit ? std::optional(m_notes.at(hit->index).id) : std::nullopt;
    // Repaints only when the hovered note changes, not at each mouse move. A point in a gap or in
    // the inset hovers no row.
    if (m_slot.hovered() != id) {
        m_slot.hover(id);
        viewport()->update();
    }
}

void ArchiveListView::updateScrollRange()
{
    const qreal height = ArchiveListLayout::contentHeight(m_notes.size());
    // Ten rows are 394 high, so a viewport of 300 scrolls from 0 to 94. When the list shrinks,
    // setRange also pulls a value beyond the new maximum back to it.
    verticalScrollBar()->setRange(0, qMax(0, qCeil(height) - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

void ArchiveListView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The maximum depends on the viewport's height, so each resize needs a new range.
    updateScrollRange();
}

void ArchiveListView::scrollContentsBy(int, int)
{
    // Scrolling moves another row under a resting pointer.
    if (viewport()->underMouse()) {
        hoverAt(viewport()->mapFromGlobal(QCursor::pos()));
    }
    // Rows are painted at positions computed from the scroll bar's value, so the whole viewport is
    // repainted instead of its pixels being moved.
    viewport()->update();
}

bool ArchiveListView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Leave:
        hoverAt(std::nullopt);
        break;
    case QEvent::ToolTip: {
        const auto *help = static_cast<QHelpEvent *>(event);
        // Handled here because the text depends on the part under the pointer, not on the widget.
        // Where there is no row, a tip still showing from before is hidden.
        if (!showToolTip(help->pos(), help->globalPos())) {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

bool ArchiveListView::showToolTip(const QPoint &point, const QPoint &globalPoint)
{
    const std::optional<Hit> hit = hitAt(point);
    if (!hit) {
        return false;
    }
    const ArchivedNote &note = m_notes.at(hit->index);
    const QString text
        = hit->part == Part::Row ? ArchiveRowText::rowTooltip(note) : toolTipOf(hit->part, note);
    // Given the row's rectangle, Qt hides the tip once the pointer leaves that row.
    QToolTip::showText(globalPoint, text, viewport(), rowGeometry(hit->index).row.toRect());
    return true;
}

void ArchiveListView::mousePressEvent(QMouseEvent *event)
{
    // A window that opened under a resting pointer has seen no move yet.
    hoverAt(event->position());
    // Tested after the hover, because the part under a point depends on what the row's slot shows
    // by then. Any other button forgets an earlier press.
    m_pressed = event->button() == Qt::LeftButton ? hitAt(event->position()) : std::nullopt;
}

void ArchiveListView::mouseMoveEvent(QMouseEvent *event) { hoverAt(event->position()); }

void ArchiveListView::mouseReleaseEvent(QMouseEvent *event)
{
    // The press is cleared whatever follows, so each one can lead to a single click at most. Only
    // a left release on the same part of the same row counts: sliding off a button before letting
    // go cancels it.
    const std::optional<Hit> pressed = std::exchange(m_pressed, std::nullopt);
    const std::optional<Hit> released = hitAt(event->position());
    if (event->button() != Qt::LeftButton || !pressed || !released
        || pressed->index != released->index || pressed->part != released->part) {
        return;
    }
    // A copy, so that the note outlives a call to setNotes made by whatever receives the signals.
    const ArchivedNote note = m_notes.at(released->index);
    switch (released->part) {
    case Part::Reopen:
        Q_EMIT reopenRequested(note);
        break;
    case Part::Delete:
        // Only asks. From now on the row is tested for its confirmation button, which covers the
        // right end of the slot where the bin was, so a second click on the same spot confirms.
        m_slot.askToDelete(note.id);
        viewport()->update();
        break;
    case Part::Confirmation:
        Q_EMIT deleteConfirmed(note);
        break;
    case Part::Row:
        break;
    }
}

void ArchiveListView::keyPressEvent(QKeyEvent *event)
{
    // Keys act on the hovered row, whether the pointer or an arrow key chose it.
    const std::optional<qsizetype> index = hoveredIndex();
    const ArchivedNote *hovered = index ? &m_notes.at(*index) : nullptr;
    const bool onRow = hovered != nullptr;
    switch (event->key()) {
    case Qt::Key_Down:
        stepHover(+1);
        return;
    case Qt::Key_Up:
        stepHover(-1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (onRow) {
            Q_EMIT reopenRequested(*hovered);
        }
        // Return and the delete keys are consumed even when no row is hovered, and do not reach
        // the base class.
        return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (onRow && m_slot.showsFor(hovered->id) == ArchiveSlot::Shows::Confirmation) {
            Q_EMIT deleteConfirmed(*hovered);
        } else if (onRow) {
            m_slot.askToDelete(hovered->id);
            viewport()->update();
        }
        return;
    default:
        // Leaves the remaining keys to Qt, whose scroll area pages on Page Up and Page Down.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void ArchiveListView::stepHover(int step)
{
    if (m_notes.isEmpty()) {
        return;
    }
    const std::optional<qsizetype> hovered = hoveredIndex();
    // With no row hovered, Down starts from -1 and reaches row 0, while Up in a list of 5 starts
    // from 5 and reaches row 4. At either end the bound keeps the row where it is.
    const qsizetype from = hovered ? *hovered : (step > 0 ? -1 : m_notes.size());
    const qsizetype to = qBound(qsizetype(0), from + step, m_notes.size() - 1);
    // The row in view, with the list's inset around it at either end.
    const QRectF row = ArchiveListLayout::rowRect(to, viewport()->width());
    QScrollBar *bar = verticalScrollBar();
    const qreal inset = ArchiveListLayout::inset;
    // Scrolls no further than needed. In a viewport of 200 at the top of the list, row 7 ends at
    // 310, so the bar moves to 318 - 200 = 118.
    if (row.top() - inset < bar->value()) {
        bar->setValue(qFloor(row.top() - inset));
    } else if (row.bottom() + inset > bar->value() + viewport()->height()) {
        bar->setValue(qCeil(row.bottom() + inset) - viewport()->height());
    }
    // After the scroll, which hovers the row under a resting pointer.
    m_slot.hover(m_notes.at(to).id);
    viewport()->update();
}

std::optional<qsizetype> ArchiveListView::hoveredIndex() const
{
    for (qsizetype i = 0; i < m_notes.size(); ++i) {
        // An empty optional equals no id, so with nothing hovered the loop runs through and
        // returns none; so does an id that is not in the list.
        if (m_slot.hovered() == m_notes.at(i).id) {
            return i;
        }
    }
    return std::nullopt;
}

void ArchiveListView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal top = verticalScrollBar()->value();
    const qreal pitch = ArchiveListLayout::rowHeight + ArchiveListLayout::rowSpacing;
    // Scrolled by 100 in a viewport of 200, this gives first 2 and last 8, so rows 2 to 7 are
    // painted. last is one past the end, and qMin in the loop cuts it to a short or empty list.
    const auto first = qsizetype(qMax(0.0, (top - ArchiveListLayout::inset) / pitch));
    const auto last = qsizetype((top + viewport()->height()) / pitch) + 1;
    for (qsizetype index = first; index < qMin(last, m_notes.size()); ++index) {
        paintRow(painter, index);
    }
}

void ArchiveListView::paintRow(QPainter &painter, qsizetype index)
{
    const ArchiveListLayout::RowGeometry geometry = rowGeometry(index);
    const ArchivedNote &note = m_notes.at(index);
    const ArchiveSlot::Shows shows = m_slot.showsFor(note.id);
    // Filled first, so that the title and the slot are painted over it.
    if (m_slot.hovered() == note.id) {
        fillRounded(
            painter, geometry.row, rowRadius, LabelColors::text(palette(), hoveredRowOpacity));
    }
    const QFont titleFont = labelFont(13, QFont::Normal);
    painter.setFont(titleFont);
    painter.setPen(LabelColors::primary(palette()));
    // Elided to the title's box, which ends before the slot, so a long title cannot run under the
    // date or the buttons.
    const QString title = QFontMetricsF(titleFont).elidedText(
        ArchiveRowText::title(note), Qt::ElideRight, geometry.title.width());
    painter.drawText(geometry.title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    paintSlot(painter, geometry, note, shows);
}

void ArchiveListView::paintSlot(QPainter &painter, const ArchiveListLayout::RowGeometry &geometry,
    const ArchivedNote &note, ArchiveSlot::Shows shows)
{
    // Each case must draw the buttons that ArchiveListLayout::partAt tests for the same value, or
    // clicks would land on something not on show.
    switch (shows) {
    case ArchiveSlot::Shows::Date:
        painter.setFont(labelFont(11, QFont::Normal));
        painter.setPen(LabelColors::tertiary(palette()));
        painter.drawText(geometry.slot, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
            ArchiveRowText::dateLabel(note.closed, m_now(), locale()));
        return;
    case ArchiveSlot::Shows::Actions: {
        fillRounded(
            painter, geometry.reopen, buttonRadius, LabelColors::text(palette(), buttonOpacity));
        painter.setFont(labelFont(11, QFont::Medium));
        painter.setPen(LabelColors::primary(palette()));
        painter.drawText(geometry.reopen, Qt::AlignCenter, reopenLabel(note));
        fillRounded(painter, geometry.deleteButton, buttonRadius,
            LabelColors::text(palette(), buttonOpacity));
        const QPixmap bin = Symbols::pixmap(Symbols::Symbol::Bin, symbolSide,
            LabelColors::secondary(palette()), devicePixelRatioF());
        QRectF symbol(QPointF(), QSizeF(symbolSide, symbolSide));
        symbol.moveCenter(geometry.deleteButton.center());
        // The source rectangle counts the pixmap's own pixels and the target logical units, so a
        // denser pixmap for a high-DPI screen still covers 11 by 11.
        painter.drawPixmap(symbol, bin, QRectF(bin.rect()));
        return;
    }
    case ArchiveSlot::Shows::Confirmation:
        // The width comes from the measured label plus 9 on either side, so a longer translation
        // widens the button to the left.
        fillRounded(painter, geometry.confirmation, buttonRadius, destructive(confirmationOpacity));
        painter.setFont(labelFont(11, QFont::DemiBold));
        painter.setPen(destructive());
        painter.drawText(geometry.confirmation, Qt::AlignCenter, confirmationLabel());
        return;
    }
}
