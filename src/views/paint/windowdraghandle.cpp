/*
 * Turns a press into at most one drag: handing out the pressed point also clears it, so further
 * moves give nothing until the next press.
 */
#include "views/paint/windowdraghandle.h"

#include <QApplication>

#include <utility>

std::optional<QPoint> WindowDragHandle::move(const QPoint &globalPos)
{
    if (!m_pressedAt
        || (globalPos - *m_pressedAt).manhattanLength() < QApplication::startDragDistance()) {
        return std::nullopt;
    }
    return std::exchange(m_pressedAt, std::nullopt);
}
