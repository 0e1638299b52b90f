#include "platform/statusnotifierwatch.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>

StatusNotifierWatch::StatusNotifierWatch(QObject *parent)
    : QObject(parent)
{
}

void StatusNotifierWatch::start()
{
    if (m_watcher) {
        return;
    }
    m_watcher = new QDBusServiceWatcher(QStringLiteral("org.kde.StatusNotifierWatcher"),
        QDBusConnection::sessionBus(), QDBusServiceWatcher::WatchForRegistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this,
        &StatusNotifierWatch::watcherAppeared);
}
