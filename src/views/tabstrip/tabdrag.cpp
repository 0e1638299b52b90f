/*
 * Tracks one chip's drag from press to reorder. change() starts the drag once the pointer leaves
 * the click slop, then turns its travel into a bounded offset and a target position. drop()
 * replaces that offset with the distance to the target's slot, and commit() hands out the move
 * after the glide. The tab list is not altered here, so during a drag the new order shows through
 * offsets alone.
 */
#include "views/tabstrip/tabdrag.h"

#include "views/tabstrip/tablayout.h"

#include <algorithm>
#include <cmath>

TabDrag::Bounds TabDrag::viewportBounds(
    const QRectF &bandFrame, const std::optional<QRectF> &slotFrame)
{
    if (bandFrame.width() <= 0 || !slotFrame) {
        return {};
    }
    // The limits at 0 keep a chip that is already partly outside from being pushed: with the band
    // at 50 and the chip at 40, the sum 13 becomes 0.
    return { std::min(bandFrame.left() - slotFrame->left() + TabLayout::bandInset, 0.0),
        std::max(bandFrame.right() - slotFrame->right() - TabLayout::bandInset, 0.0) };
}

double TabDrag::offsetFor(
    double dx, qsizetype index, qsizetype count, double pitch, Bounds viewport)
{
    // For index 1 of 4 at pitch 31 the row allows -31 to 62, and the viewport can narrow that
    // further.
    const double lower = std::max(-pitch * double(index), viewport.min);
    const double upper = std::min(viewport.max, double(count - 1 - index) * pitch);
    return std::min(std::max(dx, lower), upper);
}

qsizetype TabDrag::targetFor(double offset, qsizetype index, qsizetype count, double pitch)
{
    const auto steps = qsizetype(std::round(offset / pitch));
    return std::clamp<qsizetype>(index + steps, 0, count - 1);
}

TabDrag::Change TabDrag::change(
    const QUuid &id, const QPointF &translation, const QList<QUuid> &tabIDs, const TabBand &band)
{
    const qsizetype index = tabIDs.indexOf(id);
    if (index < 0) {
        return {};
    }
    Change change;
    if (m_draggingTabID != id) {
        if (std::abs(translation.x()) <= clickSlop && std::abs(translation.y()) <= clickSlop) {
            return {};
        }
        m_draggingTabID = id;
        m_dragTargetIndex = index;
        m_dragIsSettling = false;
        // Taken once at the start, so bands passed in later do not shift this drag's limits.
        m_viewport = viewportBounds(band.frame, band.chipFrame(index));
        change.started = true;
    }
    const double pitch = band.pitch();
    m_dragOffset = offsetFor(translation.x(), index, tabIDs.size(), pitch, m_viewport);
    const qsizetype target = targetFor(m_dragOffset, index, tabIDs.size(), pitch);
    // The target starts as the chip's own position, so a first movement beyond half a pitch can
    // report both flags.
    if (m_dragTargetIndex != target) {
        m_dragTargetIndex = target;
        change.targetChanged = true;
    }
    return change;
}

TabDrag::Drop TabDrag::drop(const QUuid &id, const QList<QUuid> &tabIDs, double pitch)
{
    if (m_draggingTabID != id) {
        return Drop::NotDragging;
    }
    const qsizetype index = tabIDs.indexOf(id);
    if (index < 0) {
        reset();
        return Drop::Vanished;
    }
    const qsizetype target = m_dragTargetIndex.value_or(index);
    m_dragIsSettling = true;
    // From 1 to 3 at pitch 31 this is 62, the very place the chip has once the list is reordered.
    m_dragOffset = double(target - index) * pitch;
    return Drop::Settling;
}

std::optional<TabDrag::Move> TabDrag::commit(const QList<QUuid> &tabIDs)
{
    std::optional<Move> move;
    // Without a drop first there is no move, yet the drag still ends.
    if (m_draggingTabID && m_dragIsSettling) {
        const qsizetype index = tabIDs.indexOf(*m_draggingTabID);
        move = Move { *m_draggingTabID, m_dragTargetIndex.value_or(std::max<qsizetype>(index, 0)) };
    }
    reset();
    return move;
}

double TabDrag::reorderOffset(const QUuid &id, const QList<QUuid> &tabIDs, double pitch) const
{
    if (!m_draggingTabID) {
        return 0;
    }
    const qsizetype from = tabIDs.indexOf(*m_draggingTabID);
    const qsizetype position = tabIDs.indexOf(id);
    if (from < 0 || position < 0) {
        return 0;
    }
    return reorderOffsetAt(position, from, pitch);
}

double TabDrag::reorderOffsetAt(qsizetype position, qsizetype from, double pitch) const
{
    if (!m_draggingTabID) {
        return 0;
    }
    if (position == from) {
        return m_dragIsSettling ? m_dragOffset
                                : std::clamp(m_dragOffset, m_viewport.min, m_viewport.max);
    }
    if (!m_dragTargetIndex) {
        return 0;
    }
    const qsizetype target = *m_dragTargetIndex;
    // A drag from 1 to 3 shifts 2 and 3 one pitch left to fill the gap; one from 3 to 1 shifts 1
    // and 2 right.
    if (from < position && position <= target) {
        return -pitch;
    }
    if (target <= position && position < from) {
        return pitch;
    }
    return 0;
}

void TabDrag::reset()
{
    m_draggingTabID.reset();
    m_dragTargetIndex.reset();
    m_dragOffset = 0;
    m_dragIsSettling = false;
}
