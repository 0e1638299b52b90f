// A GlobalShortcuts backend for the desktop portal's real frontend, standing in for a desktop:
// it accepts every shortcut as proposed, prints each binding, and fires them on request.
//
// usage: fake_shortcuts_backend     (on the session bus of DBUS_SESSION_BUS_ADDRESS)
// Owns org.freedesktop.impl.portal.desktop.tovaneltest. Prints "READY" once it does, then
// "BIND <session> <id> trigger=<preferred trigger> description=<description>" per shortcut, and
// "CLOSE <session>" when a session ends.
// The method org.tovanel.test.FakeDesktop.Fire on /org/freedesktop/portal/desktop presses every
// bound shortcut (Activated, then Deactivated), handing "test-token" as the activation token.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QHash>
#include <QTextStream>

#include <cstdio>

namespace {

// One virtual object answers the calls to the portal's path and the paths below it, choosing by
// interface and member name. Binding stores a session's shortcuts in a hash keyed by the session's
// object path; listing, closing and firing all work from that hash. The D-Bus types have to be
// registered before the first message is read or written, so main does that before it puts the
// object on the bus.
const QString desktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString implInterface = QStringLiteral("org.freedesktop.impl.portal.GlobalShortcuts");

struct Shortcut {
    QString id;
    // The backend reads preferred_trigger and description from here and adds trigger_description.
    QVariantMap properties;
};

} // namespace

// The macro specialises a Qt template, which is not possible inside the unnamed namespace, so that
// one is closed before it and reopened after.
Q_DECLARE_METATYPE(Shortcut)

namespace {

// Writes the D-Bus structure (sa{sv}). Qt also derives the type's signature from this operator, so
// the order here must match operator>>.
QDBusArgument &operator<<(QDBusArgument &argument, const Shortcut &shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Shortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

// Qt::endl flushes, so a process reading the pipe gets the line at once.
void print(const QString &line) { QTextStream(stdout) << line << Qt::endl; }

class FakeDesktop final : public QDBusVirtualObject {
public:
    QString introspect(const QString &) const override { return {}; }

    // Returns true once a reply is sent. On false, Qt answers the caller with a D-Bus error.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QString member = message.member();
        // Nothing is stored for a new session: it enters m_bound with its first BindShortcuts.
        if (message.interface() == implInterface && member == u"CreateSession") {
            return reply(message, connection, {});
        }
        if (message.interface() == implInterface && member == u"BindShortcuts") {
            return bind(message, connection);
        }
        if (message.interface() == implInterface && member == u"ListShortcuts") {
            // value(1) gives an empty variant when the argument is missing, so a short call lists
            // nothing instead of reading past the end.
            const QString session = message.arguments().value(1).value<QDBusObjectPath>().path();
            return reply(message, connection,
                { { QStringLiteral("shortcuts"), QVariant::fromValue(m_bound.value(session)) } });
        }
        // Close is called on the session's own path, the same string that bind() used as key. A
        // session without shortcuts gets its CLOSE line and reply too.
        if (message.interface() == u"org.freedesktop.impl.portal.Session" && member == u"Close") {
            m_bound.remove(message.path());
            print(QStringLiteral("CLOSE %1").arg(message.path()));
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() == u"org.tovanel.test.FakeDesktop" && member == u"Fire") {
            // The signals are sent before the reply, so they are on their way when the caller's
            // blocking call returns.
            fire(connection);
            connection.send(message.createReply());
            return true;
        }
        return false;
    }

private:
    // A portal backend replies with a response code, 0 for success, and a map of results. The code
    // must be a uint, as an int would change the reply's signature.
    static bool reply(
        const QDBusMessage &message, const QDBusConnection &connection, const QVariantMap &results)
    {
        connection.send(message.createReply({ uint(0), results }));
        return true;
    }

    bool bind(const QDBusMessage &message, const QDBusConnection &connection)
    {
        const QList<QVariant> arguments = message.arguments();
        const QString session = arguments.value(1).value<QDBusObjectPath>().path();
        QList<Shortcut> shortcuts;
        // The array of structures arrives still marshalled inside a QDBusArgument and is decoded
        // here through operator>>.
        arguments.value(2).value<QDBusArgument>() >> shortcuts;
        // The loop takes references so that the added property ends up both in m_bound and in the
        // reply.
        for (Shortcut &shortcut : shortcuts) {
            const QString trigger
                = shortcut.properties.value(QStringLiteral("preferred_trigger")).toString();
            print(QStringLiteral("BIND %1 %2 trigger=%3 description=%4")
                      .arg(session, shortcut.id, trigger,
                          shortcut.properties.value(QStringLiteral("description")).toString()));
            // A desktop reports the trigger it assigned.
            shortcut.properties.insert(QStringLiteral("trigger_description"), trigger);
        }
        // Binding again in the same session replaces its list; nothing is merged.
        m_bound.insert(session, shortcuts);
        return reply(message, connection,
            { { QStringLiteral("shortcuts"), QVariant::fromValue(shortcuts) } });
    }

    // Goes through every session still in m_bound, in the hash's unspecified order, and prints
    // FIRED once all signals are sent.
    void fire(const QDBusConnection &connection)
    {
        for (auto it = m_bound.cbegin(); it != m_bound.cend(); ++it) {
            for (const Shortcut &shortcut : it.value()) {
                for (const char *signal : { "Activated", "Deactivated" }) {
                    QDBusMessage message = QDBusMessage::createSignal(
                        desktopPath, implInterface, QString::fromLatin1(signal));
                    // The signal's arguments are session, shortcut id, timestamp and options;
                    // qulonglong gives the timestamp its 64-bit unsigned type.
                    message << QVariant::fromValue(QDBusObjectPath(it.key())) << shortcut.id
                            << qulonglong(0)
                            << QVariantMap { { QStringLiteral("activation_token"),
                                   QStringLiteral("test-token") } };
                    connection.send(message);
                }
            }
        }
        print(QStringLiteral("FIRED"));
    }

    QHash<QString, QList<Shortcut>> m_bound;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<QList<Shortcut>>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    FakeDesktop desktop;
    // The object goes up before the name is claimed, so whoever sees the name finds the object
    // answering. SubPath brings in the calls to session paths.
    if (!bus.registerVirtualObject(desktopPath, &desktop, QDBusConnection::SubPath)
        || !bus.registerService(
            QStringLiteral("org.freedesktop.impl.portal.desktop.tovaneltest"))) {
        std::fprintf(stderr, "fake_shortcuts_backend: cannot serve on the session bus\n");
        return 1;
    }
    print(QStringLiteral("READY"));
    return app.exec();
}
