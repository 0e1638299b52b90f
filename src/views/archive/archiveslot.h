#pragma once

#include <QUuid>

#include <optional>

// The trailing slot of the archive rows, for every row at once: the closing date, Reopen and
// delete while the pointer is on the row, "Delete?" once delete was pressed, until the pointer
// leaves the row. Pressing delete on another row moves the question there.
class ArchiveSlot final {
public:
    enum class Shows { Date, Actions, Confirmation };

    [[nodiscard]] Shows showsFor(const QUuid &id) const;
    [[nodiscard]] std::optional<QUuid> hovered() const { return m_hoveredID; }

    // The pointer is on this row now (none: on no row); leaving a row withdraws its question.
    void hover(const std::optional<QUuid> &id);
    void askToDelete(const QUuid &id) { m_pendingDeleteID = id; }
    void reset();

private:
    std::optional<QUuid> m_hoveredID;
    std::optional<QUuid> m_pendingDeleteID;
};
