#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class QDBusMessage;

// The desktop's GlobalShortcuts portal, for sessions where no program may grab keys (Wayland):
// in a session of the portal it binds the one shortcut that shows and hides the notes, and
// reports its presses. Where the portal does not offer the interface, or refuses, nothing is
// bound and the desktop's own shortcut settings (running `tovanel --toggle`) are the way.
//
// Signals: stateChanged after every change of state(); activated on each press of the bound
// shortcut, with the activation token the portal handed along (empty when it gave none).
class GlobalShortcutsPortal final : public QObject {
    Q_OBJECT

public:
    enum class State { Idle, Binding, Bound, Unavailable };
    Q_ENUM(State)

    explicit GlobalShortcutsPortal(QObject *parent = nullptr);

    // Creates a session and binds the shortcut, proposing preferredTrigger in the portal's
    // format (see portalTrigger), or letting the desktop choose when it is empty. Called again,
    // it closes the session and binds in a new one: a session binds its shortcuts only once.
    // A call while binding waits for that binding to end.
    void bind(const QString &preferredTrigger);
    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] bool isBound() const { return m_state == State::Bound; }

    // The id and the description the desktop lists the shortcut under.
    static const QString shortcutId;
    static const QString shortcutDescription;

Q_SIGNALS:
    void stateChanged(GlobalShortcutsPortal::State state);
    void activated(const QString &activationToken);

private Q_SLOTS:
    void onActivated(const QDBusMessage &signal);

private:
    using Response = std::function<void(const QVariantMap &results)>;
    void closeSession();
    void createSession();
    void bindShortcut(const QString &session);
    // Calls a portal method that answers through a Request object; then runs onSuccess, or
    // gives up when the call fails or the user or desktop declines.
    void request(
        const QString &method, QList<QVariant> arguments, QVariantMap options, Response onSuccess);
    void setState(State state);
    // Ends a binding; binds again when the trigger changed meanwhile.
    void settle(State state);

    State m_state = State::Idle;
    QString m_preferredTrigger;
    QString m_session;
    int m_requests = 0;
    int m_sessions = 0;
    bool m_bindAgain = false;
};
