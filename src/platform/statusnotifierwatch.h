#pragma once

#include <QObject>

class QDBusServiceWatcher;

// Tells when a StatusNotifierItem watcher (the tray of KDE, XFCE, LXQt, waybar, ...) appears on
// the session bus. An icon shown before the desktop's panel started registers only once it is
// shown again then. Without a session bus nothing is ever announced.
//
// Signals: watcherAppeared each time the watcher's name gets an owner, a panel restart included.
class StatusNotifierWatch final : public QObject {
    Q_OBJECT

public:
    explicit StatusNotifierWatch(QObject *parent = nullptr);

    // Subscribes on the bus; called once the first window is up, so start-up does not wait on it.
    void start();

Q_SIGNALS:
    void watcherAppeared();

private:
    QDBusServiceWatcher *m_watcher = nullptr;
};
