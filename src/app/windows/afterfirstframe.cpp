/*
 * A paint or hide of the window, its destruction and the deadline all lead to run. Whichever gets
 * there first takes the action out of m_action, and later calls find it empty and return.
 */
#include "app/windows/afterfirstframe.h"

#include <QEvent>

namespace {

constexpr int longestWaitMs = 1000;

} // namespace

AfterFirstFrame::AfterFirstFrame(QWidget *window, QObject *context, std::function<void()> action)
    : QObject(context)
    , m_window(window)
    , m_action(std::move(action))
{
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, &AfterFirstFrame::run);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &AfterFirstFrame::run);
    m_deadline.start(longestWaitMs);
}

bool AfterFirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::Paint || event->type() == QEvent::Hide)) {
        m_window->removeEventFilter(this);
        // The window's own paint comes before its children's; the frame is put out after them.
        QTimer::singleShot(0, this, &AfterFirstFrame::run);
    }
    return false;
}

void AfterFirstFrame::run()
{
    if (!m_action) {
        return;
    }
    m_deadline.stop();
    if (m_window) {
        m_window->removeEventFilter(this);
    }
    // Emptied before the call, so even an action that leads back into run cannot start itself
    // twice. deleteLater leaves this object alive while the action runs.
    const std::function<void()> action = std::exchange(m_action, {});
    deleteLater();
    action();
}
