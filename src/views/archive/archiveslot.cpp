/*
 * Picks what a row's trailing slot shows from two optional row IDs, with a pending delete
 * outranking the hover.
 */
#include "views/archive/archiveslot.h"

ArchiveSlot::Shows ArchiveSlot::showsFor(const QUuid &id) const
{
    if (m_pendingDeleteID == id) {
        return Shows::Confirmation;
    }
    return m_hoveredID == id ? Shows::Actions : Shows::Date;
}

void ArchiveSlot::hover(const std::optional<QUuid> &id)
{
    if (m_hoveredID == id) {
        return;
    }
    // Only the row being left loses its question.
    if (m_hoveredID && m_pendingDeleteID == m_hoveredID) {
        m_pendingDeleteID.reset();
    }
    m_hoveredID = id;
}

void ArchiveSlot::reset()
{
    m_hoveredID.reset();
    m_pendingDeleteID.reset();
}
