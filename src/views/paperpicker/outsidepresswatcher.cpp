/*
 * Filters the whole application's events while armed, narrows them to presses on the host or its
 * descendants, and compares their position with the kept areas.
 */
#include "views/paperpicker/outsidepresswatcher.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

OutsidePressWatcher::OutsidePressWatcher(QWidget *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
}

OutsidePressWatcher::~OutsidePressWatcher() { setArmed(false); }

void OutsidePressWatcher::setArmed(bool armed)
{
    // Keeps installing and removing the filter paired, and lets the destructor disarm whatever the
    // state.
    if (m_armed == armed) {
        return;
    }
    m_armed = armed;
    // Presses go to the widget under the pointer, not to the host: only the application sees
    // them all.
    if (armed) {
        QCoreApplication::instance()->installEventFilter(this);
    } else {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

void OutsidePressWatcher::setKeptAreas(const QRect &first, const QRect &second)
{
    m_kept = { first, second };
}

bool OutsidePressWatcher::eventFilter(QObject *watched, QEvent *event)
{
    // The second press of a quick pair arrives as a double click, not as a press.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) {
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    // Qt also delivers the press to the native window object, which is no widget and is skipped
    // here.
    if (!widget || (widget != m_host && !m_host->isAncestorOf(widget))) {
        return false;
    }
    // The event's own position is relative to the widget that receives it, so the global one is
    // mapped into the host.
    const QPoint pos
        = m_host->mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition()).toPoint();
    if (std::none_of(
            m_kept.begin(), m_kept.end(), [&](const QRect &area) { return area.contains(pos); })) {
        // A press that a widget ignores is offered to its parent and passes this filter again, so
        // one press may emit more than once; receivers must bear repeats.
        Q_EMIT pressedOutside();
    }
    return false;
}
