/*
 * Watches one window's events: a show saves its size limits and pins its current size, and the
 * next paint or a hide puts the limits back. The saved limits count only while m_fixed is set.
 */
#include "app/windows/floatingonmap.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

FloatingOnMap::FloatingOnMap(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

bool FloatingOnMap::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window) {
        return false;
    }
    if (event->type() == QEvent::Show && !m_fixed) {
        m_fixed = true;
        m_minimum = m_window->minimumSize();
        m_maximum = m_window->maximumSize();
        m_window->setFixedSize(m_window->size());
    } else if (event->type() == QEvent::Paint && m_fixed) {
        // The first frame goes out after this paint, and with it the map: release only then.
        QTimer::singleShot(0, this, &FloatingOnMap::release);
    } else if (event->type() == QEvent::Hide) {
        release();
    }
    return false;
}

void FloatingOnMap::release()
{
    // Several paints may each queue a release before the first one runs; the later ones stop here.
    if (!m_fixed) {
        return;
    }
    m_fixed = false;
    m_window->setMinimumSize(m_minimum);
    m_window->setMaximumSize(m_maximum);
}
