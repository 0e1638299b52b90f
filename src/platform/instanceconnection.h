#pragma once

#include "platform/instanceprotocol.h"

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <functional>

// One accepted connection: gathers the peer's bytes until a whole line is there, then hands the
// line over and goes away. Closes the socket itself; a peer that sends more than a line's worth
// or stays silent too long is dropped.
class InstanceConnection final : public QObject {
    Q_OBJECT

public:
    // onLine gets the socket and the line (without its newline) and may answer on the socket.
    InstanceConnection(
        int fd, std::function<void(int, const QByteArray &)> onLine, QObject *parent);
    ~InstanceConnection() override;

private:
    void read();

    int m_fd;
    std::function<void(int, const QByteArray &)> m_onLine;
    QByteArray m_buffer;
    QSocketNotifier m_notifier;
    QTimer m_timeout;
};
