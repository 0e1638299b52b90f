#include "platform/instanceserver.h"

#include <QLocalSocket>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// A peer that connects and never finishes its line is dropped after this long.
constexpr int requestTimeoutMs = 2000;

bool isSameUser(const QLocalSocket &connection)
{
    ucred credentials {};
    socklen_t length = sizeof credentials;
    return ::getsockopt(
               int(connection.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length)
        == 0
        && credentials.uid == ::geteuid();
}

} // namespace

InstanceServer::InstanceServer(QObject *parent)
    : QObject(parent)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *connection = m_server.nextPendingConnection()) {
            accept(connection);
        }
    });
}

bool InstanceServer::listen(const QString &socketPath)
{
    QLocalServer::removeServer(socketPath);
    return m_server.listen(socketPath);
}

QString InstanceServer::errorString() const { return m_server.errorString(); }

void InstanceServer::accept(QLocalSocket *connection)
{
    connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
    if (!isSameUser(*connection)) {
        connection->abort();
        connection->deleteLater();
        return;
    }
    connection->setReadBufferSize(InstanceProtocol::maxLineLength + 1);
    connect(connection, &QLocalSocket::readyRead, this,
        [this, connection] { readRequest(connection); });
    QTimer::singleShot(requestTimeoutMs, connection, [connection] { connection->abort(); });
    readRequest(connection);
}

void InstanceServer::readRequest(QLocalSocket *connection)
{
    if (!connection->canReadLine()) {
        if (connection->bytesAvailable() > InstanceProtocol::maxLineLength) {
            connection->abort();
        }
        return;
    }
    const QByteArray line = connection->readLine(InstanceProtocol::maxLineLength + 2).chopped(1);
    const std::optional<InstanceRequest> request = InstanceProtocol::decode(line);
    disconnect(connection, &QLocalSocket::readyRead, this, nullptr);
    connection->write(
        (request ? InstanceProtocol::acknowledgement : InstanceProtocol::refusal).toByteArray());
    connection->flush();
    connection->disconnectFromServer();
    if (request) {
        Q_EMIT requestReceived(*request);
    }
}
