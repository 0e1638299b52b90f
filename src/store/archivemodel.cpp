/*
 * Stores the new flag before emitting, so slots that call isOpen() see it.
 */
#include "store/archivemodel.h"

void ArchiveModel::setOpen(bool open)
{
    if (open == m_isOpen) {
        return;
    }
    m_isOpen = open;
    Q_EMIT isOpenChanged(m_isOpen);
}
