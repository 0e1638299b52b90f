#pragma once

#include "views/tabstrip/tabband.h"

#include <QList>
#include <QPointF>
#include <QUuid>

#include <limits>
#include <optional>

// The reorder drag of one chip in the tab strip: the pressed chip follows the pointer sideways,
// kept inside the visible band and the row of chips, and the chips it passes make room. Pure
// state; the strip feeds it pointer movement and animates what it reports. Positions are looked
// up in tabIDs afresh on every call, so a tab that vanishes mid-drag is simply ignored.
class TabDrag final {
public:
    // Movement up to this far along both axes is still a click.
    static constexpr double clickSlop = 3;

    struct Bounds {
        double min = -std::numeric_limits<double>::infinity();
        double max = std::numeric_limits<double>::infinity();
    };

    // Keeps the chip 3 inside the band on both sides, never further in than where it is; no
    // bounds while the band or the slot is unknown.
    [[nodiscard]] static Bounds viewportBounds(
        const QRectF &bandFrame, const std::optional<QRectF> &slotFrame);
    // dx raised to the row's start or the viewport's, whichever is nearer, then capped likewise.
    [[nodiscard]] static double offsetFor(
        double dx, qsizetype index, qsizetype count, double pitch, Bounds viewport);
    // The position the offset points at, halves rounded away from zero.
    [[nodiscard]] static qsizetype targetFor(
        double offset, qsizetype index, qsizetype count, double pitch);

    struct Change {
        bool started = false;
        bool targetChanged = false;
    };
    // The pointer moved by translation since the press on chip id (band as it was at the press).
    Change change(const QUuid &id, const QPointF &translation, const QList<QUuid> &tabIDs,
        const TabBand &band);

    enum class Drop { NotDragging, Settling, Vanished };
    // The release of the press on chip id. Settling: the chip's offset now is its new place; once
    // that glide has finished, commit().
    Drop drop(const QUuid &id, const QList<QUuid> &tabIDs, double pitch);

    struct Move {
        QUuid id;
        qsizetype position = 0;
    };
    // Ends a settled drag: the move to make, and back to idle.
    [[nodiscard]] std::optional<Move> commit(const QList<QUuid> &tabIDs);

    // Where the chip id is drawn, sideways, while a drag runs.
    [[nodiscard]] double reorderOffset(
        const QUuid &id, const QList<QUuid> &tabIDs, double pitch) const;
    // The same for the chip at position while the dragged tab is at from (both in tabIDs).
    [[nodiscard]] double reorderOffsetAt(qsizetype position, qsizetype from, double pitch) const;

    [[nodiscard]] const std::optional<QUuid> &draggingTabID() const { return m_draggingTabID; }
    [[nodiscard]] double dragOffset() const { return m_dragOffset; }
    [[nodiscard]] std::optional<qsizetype> dragTargetIndex() const { return m_dragTargetIndex; }
    [[nodiscard]] Bounds viewport() const { return m_viewport; }
    [[nodiscard]] bool isSettling() const { return m_dragIsSettling; }

private:
    void reset();

    std::optional<QUuid> m_draggingTabID;
    double m_dragOffset = 0;
    std::optional<qsizetype> m_dragTargetIndex;
    Bounds m_viewport;
    bool m_dragIsSettling = false;
};
