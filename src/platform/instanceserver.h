#pragma once

#include "platform/instanceprotocol.h"

#include <QLocalServer>
#include <QObject>

class QLocalSocket;

// The running instance's end of the socket: accepts connections of this user only (the socket
// file is private to the user and every peer's uid is checked), reads one request line per
// connection and acknowledges it. Malformed or over-long lines and unknown commands are dropped.
class InstanceServer final : public QObject {
    Q_OBJECT

public:
    explicit InstanceServer(QObject *parent = nullptr);

    // Replaces whatever file is at socketPath: the caller has made sure no one listens there.
    [[nodiscard]] bool listen(const QString &socketPath);
    QString errorString() const;

Q_SIGNALS:
    // Emitted after the acknowledgement was sent, so a Quit can end the run at once.
    void requestReceived(const InstanceRequest &request);

private:
    void accept(QLocalSocket *connection);
    void readRequest(QLocalSocket *connection);

    QLocalServer m_server;
};
