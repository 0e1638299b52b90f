/*
 * Asks the session bus about the tray watcher with blocking calls and, after start(), turns two
 * bus events into hostAppeared. Both the watcher's name being registered and the watcher's own
 * host signal end in onHostRegistered(), which asks the watcher again before it emits. start()
 * reports nothing about a host that is already there; only isHostRegistered() tells that.
 */
#include "platform/statusnotifierwatch.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QFile>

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
    // With no watcher on the bus the call returns an error, so the reply is invalid and the answer
    // is false.
    return reply.isValid() && reply.value().variant().toBool();
}

QString StatusNotifierWatch::watcherProcessName()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) {
        return {};
    }
    const QDBusReply<uint> pid = bus.interface()->servicePid(watcherService);
    if (!pid.isValid() || pid.value() == 0) {
        return {};
    }
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid.value()));
    if (!comm.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The kernel ends comm with a newline, which trimmed() takes off: "waybar\n" gives "waybar".
    return QString::fromUtf8(comm.read(64)).trimmed();
}

void StatusNotifierWatch::start()
{
    // A second call would subscribe again and run the slot twice for one event.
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
    // The watcher's name can appear before any host has registered with it, so the event alone
    // proves nothing.
    if (isHostRegistered()) {
        Q_EMIT hostAppeared();
    }
}
