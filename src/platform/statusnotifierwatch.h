#pragma once

#include <QObject>

class QDBusServiceWatcher;

// Tells when a StatusNotifierItem host (the tray of KDE, XFCE, LXQt, waybar, ...) is there to
// show an icon. Qt picks its kind of tray icon once per run, when the first icon is made: made
// before the desktop's panel, an icon never registers with it, so the icon waits for this.
// Without a session bus there is never a host.
//
// Signals: hostAppeared each time a host registers with the watcher, a panel restart included;
// possibly twice for one host (once when the watcher appears with it, once when it registers).
class StatusNotifierWatch final : public QObject {
    Q_OBJECT

public:
    explicit StatusNotifierWatch(QObject *parent = nullptr);

    // Asks the watcher on the session bus; false when there is none.
    [[nodiscard]] static bool isHostRegistered();
    // The name of the process that owns the watcher (its comm, at most 15 characters); empty
    // when there is none or it cannot be read.
    [[nodiscard]] static QString watcherProcessName();
    // Subscribes on the bus; called once the first window is up, so start-up does not wait on it.
    void start();

Q_SIGNALS:
    void hostAppeared();

private Q_SLOTS:
    void onHostRegistered();

private:
    QDBusServiceWatcher *m_watcher = nullptr;
};
