/*
 * Binds the shortcut through a chain of asynchronous D-Bus calls: bind asks for the interface's
 * version, createSession obtains a session, and bindShortcut binds in it. The last two go through
 * request, which pairs the call with a ResponseWaiter for the portal's later answer. The chain
 * ends in settle as Bound or Unavailable. While m_state is Binding no second chain starts, so
 * m_session belongs to one chain at a time. Presses then arrive in onActivated, which compares
 * them with m_session.
 */
#include "platform/globalshortcutsportal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// One entry of BindShortcuts' a(sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

} // namespace

Q_DECLARE_METATYPE(PortalShortcut)

namespace {

// The order of the fields here and in the reading operator has to follow the signature (sa{sv}).
QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

// Where the portal puts the Request object of a call made with this handle token.
QString requestPath(const QDBusConnection &bus, const QString &token)
{
    // The portal builds the path from the caller's unique bus name without its colon and with dots
    // as underscores: :1.42 with token tovanel1 gives
    // /org/freedesktop/portal/desktop/request/1_42/tovanel1.
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    return QStringLiteral("%1/request/%2/%3").arg(portalPath, sender, token);
}

// Waits for one Request's Response signal, then deletes itself.
class ResponseWaiter final : public QObject {
    Q_OBJECT

public:
    ResponseWaiter(
        const QString &path, std::function<void(uint, const QVariantMap &)> done, QObject *parent)
        : QObject(parent)
        , m_path(path)
        , m_done(std::move(done))
    {
        QDBusConnection::sessionBus().connect(portalService, path, requestInterface,
            QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
    }

    // For a call that failed outright, so no Response will follow. Any code but 0 counts as a
    // failure in request.
    void fail() { finish(2, {}); }

private Q_SLOTS:
    void onResponse(uint response, const QVariantMap &results) { finish(response, results); }

private:
    void finish(uint response, const QVariantMap &results)
    {
        QDBusConnection::sessionBus().disconnect(portalService, m_path, requestInterface,
            QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
        if (m_done) {
            // Taking the callback out before running it makes it run once at most, even if a
            // failure and a Response both come in.
            std::exchange(m_done, nullptr)(response, results);
        }
        // Deleted later, not at once, because this runs inside a slot of this object or a signal
        // of its child watcher.
        deleteLater();
    }

    QString m_path;
    std::function<void(uint, const QVariantMap &)> m_done;
};

} // namespace

const QString GlobalShortcutsPortal::shortcutId = QStringLiteral("toggle-notes");
const QString GlobalShortcutsPortal::shortcutDescription = QStringLiteral("Show or hide notes");

GlobalShortcutsPortal::GlobalShortcutsPortal(QObject *parent)
    : QObject(parent)
{
    // QtDBus has to know both the structure and its list before bindShortcut can send them.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
}

void GlobalShortcutsPortal::bind(const QString &preferredTrigger)
{
    m_preferredTrigger = preferredTrigger;
    if (m_state == State::Binding) {
        // Only the newest trigger is kept, so several calls during one binding lead to a single
        // further one, begun by settle.
        m_bindAgain = true;
        return;
    }
    closeSession();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        setState(State::Unavailable);
        return;
    }
    setState(State::Binding);
    // A portal without the interface has no version property for it.
    QDBusMessage get = QDBusMessage::createMethodCall(portalService, portalPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << shortcutsInterface << QStringLiteral("version");
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
            call->deleteLater();
            if (call->isError()) {
                settle(State::Unavailable);
                return;
            }
            // Subscribed before the session exists, so a press right after the binding is not
            // missed.
            QDBusConnection::sessionBus().connect(portalService, portalPath, shortcutsInterface,
                QStringLiteral("Activated"), this, SLOT(onActivated(QDBusMessage)));
            createSession();
        });
}

void GlobalShortcutsPortal::closeSession()
{
    if (m_session.isEmpty()) {
        return;
    }
    // m_session is emptied as the call is built, so late presses from the old session no longer
    // match in onActivated. The reply is not waited for.
    QDBusConnection::sessionBus().asyncCall(
        QDBusMessage::createMethodCall(portalService, std::exchange(m_session, QString()),
            QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close")));
}

void GlobalShortcutsPortal::createSession()
{
    // A new path each time: the closed session's may still be in use while the portal ends it.
    const QString token = QStringLiteral("tovanel_session%1").arg(++m_sessions);
    request(QStringLiteral("CreateSession"), {},
        { { QStringLiteral("session_handle_token"), token } }, [this](const QVariantMap &results) {
            m_session = results.value(QStringLiteral("session_handle")).toString();
            if (m_session.isEmpty()) {
                settle(State::Unavailable);
                return;
            }
            bindShortcut(m_session);
        });
}

void GlobalShortcutsPortal::bindShortcut(const QString &session)
{
    QVariantMap properties { { QStringLiteral("description"), shortcutDescription } };
    if (!m_preferredTrigger.isEmpty()) {
        properties.insert(QStringLiteral("preferred_trigger"), m_preferredTrigger);
    }
    const QList<PortalShortcut> shortcuts { { shortcutId, properties } };
    // These are the arguments before the options; request adds those last, with its token in them.
    request(QStringLiteral("BindShortcuts"),
        { QVariant::fromValue(QDBusObjectPath(session)), QVariant::fromValue(shortcuts),
            QString() },
        {}, [this](const QVariantMap &) { settle(State::Bound); });
}

void GlobalShortcutsPortal::request(
    const QString &method, QList<QVariant> arguments, QVariantMap options, Response onSuccess)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The counter gives each request its own object path, so a waiter hears only the answer to its
    // own call: in a first binding CreateSession uses tovanel1 and BindShortcuts tovanel2.
    const QString token = QStringLiteral("tovanel%1").arg(++m_requests);
    options.insert(QStringLiteral("handle_token"), token);
    // Listening before the call: the Response may come before the call's own reply.
    auto *waiter = new ResponseWaiter(
        requestPath(bus, token),
        [this, onSuccess](uint response, const QVariantMap &results) {
            // 0 is success; the other codes mean that the user cancelled or the request ended in
            // some other way.
            if (response == 0) {
                onSuccess(results);
            } else {
                settle(State::Unavailable);
            }
        },
        this);
    QDBusMessage call
        = QDBusMessage::createMethodCall(portalService, portalPath, shortcutsInterface, method);
    arguments << options;
    call.setArguments(arguments);
    // The watcher is a child of the waiter. If the Response comes first and the waiter is deleted,
    // the watcher goes too, and its handler cannot reach a deleted waiter.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), waiter);
    connect(watcher, &QDBusPendingCallWatcher::finished, waiter,
        [waiter](QDBusPendingCallWatcher *reply) {
            reply->deleteLater();
            // A reply without error only means the request was accepted; the result still comes
            // with the Response.
            if (reply->isError()) {
                waiter->fail();
            }
        });
}

void GlobalShortcutsPortal::onActivated(const QDBusMessage &signal)
{
    // Activated(o session, s shortcut, t timestamp, a{sv} options)
    const QList<QVariant> arguments = signal.arguments();
    // The signal is heard for the whole interface, so the session and the id are both compared.
    // The size is checked first because at() needs a valid index.
    if (arguments.size() < 4 || arguments.at(0).value<QDBusObjectPath>().path() != m_session
        || arguments.at(1).toString() != shortcutId) {
        return;
    }
    // The nested map arrives still packed as a QDBusArgument, which qdbus_cast unpacks.
    const QVariantMap options = qdbus_cast<QVariantMap>(arguments.at(3));
    Q_EMIT activated(options.value(QStringLiteral("activation_token")).toString());
}

void GlobalShortcutsPortal::setState(State state)
{
    if (m_state != state) {
        // Set before the signal, so a slot that asks state() sees the new value.
        m_state = state;
        Q_EMIT stateChanged(state);
    }
}

void GlobalShortcutsPortal::settle(State state)
{
    // The state has to leave Binding first, or the bind below would merely note itself again. The
    // flag is cleared before that call, so one waiting request does not repeat for ever.
    setState(state);
    if (std::exchange(m_bindAgain, false)) {
        bind(m_preferredTrigger);
    }
}

#include "globalshortcutsportal.moc"
