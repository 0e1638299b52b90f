/*
 * Asks the StatusNotifierWatcher service on the session bus whether a tray host is registered, and
 * signals when one appears. isHostRegistered is a blocking query, while start subscribes to two
 * events, the service coming onto the bus and its own host signal. Both end in onHostRegistered,
 * which queries again before it emits. A host already there when start runs sets off neither
 * event, so only the query tells of it.
 */
#include "platform/statusnotifierwatch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString watcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");

} // namespace

StatusNotifierWatch::StatusNotifierWatch(QObject *parent)
    : QObject(parent)
{
}

bool StatusNotifierWatch::isHostRegistered()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(watcherService, watcherPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << watcherInterface << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusReply<QDBusVariant> reply = bus.call(get);
    // Get wraps the property in a D-Bus variant, hence the double unwrapping; an error reply, as
    // when no watcher runs, counts as no host.
    return reply.isValid() && reply.value().variant().toBool();
}

void StatusNotifierWatch::start()
{
    // A second subscription would deliver every event twice.
    if (m_watcher) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_watcher = new QDBusServiceWatcher(
        watcherService, bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this,
        &StatusNotifierWatch::onHostRegistered);
    bus.connect(watcherService, watcherPath, watcherInterface,
        QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(onHostRegistered()));
}

void StatusNotifierWatch::onHostRegistered()
{
    // The service can come onto the bus before any host has registered with it, so its arrival
    // alone proves nothing.
    if (isHostRegistered()) {
        Q_EMIT hostAppeared();
    }
}
