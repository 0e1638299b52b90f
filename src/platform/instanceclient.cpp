/*
 * Carries one request to a listening instance over a Unix socket and reads back one reply line.
 * The socket is non-blocking and poll does the waiting, so a single deadline covers both sending
 * and receiving. forwardToRunningInstance connects, sends the encoded request with sendAll, then
 * compares what receiveLine gathered with the acknowledgement.
 */
#include "platform/instanceclient.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Closes the socket however the exchange ends.
class SocketHandle {
public:
    SocketHandle()
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0))
    {
    }
    ~SocketHandle()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    SocketHandle(const SocketHandle &) = delete;
    SocketHandle &operator=(const SocketHandle &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// False when the deadline passes as well as when poll fails. After an interrupting signal the
// remaining time is computed afresh, so signals do not lengthen the wait.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    pollfd entry { fd, events, 0 };
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, int(deadline.remainingTime()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// Tries to send first and waits only when the socket would block or a signal interrupted. A short
// write continues from the offset in sent.
bool sendAll(int fd, const QByteArray &data, const QDeadlineTimer &deadline)
{
    qsizetype sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL turns a vanished peer into an EPIPE error; without it SIGPIPE would end the
        // process.
        const ssize_t written
            = ::send(fd, data.constData() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (written > 0) {
            sent += written;
        } else if (written < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        } else if (!waitFor(fd, POLLOUT, deadline)) {
            return false;
        }
    }
    return true;
}

// Returns whatever has arrived when the line ends, the peer closes, an error occurs or time runs
// out, so the result may be partial or empty. The length is tested before each read, so it can
// pass the maximum by up to 63 bytes: 511 plus 64 is 575.
QByteArray receiveLine(int fd, const QDeadlineTimer &deadline)
{
    QByteArray line;
    char buffer[64];
    while (!line.contains('\n') && line.size() < InstanceProtocol::maxLineLength) {
        const ssize_t received = ::recv(fd, buffer, sizeof buffer, 0);
        if (received > 0) {
            line.append(buffer, received);
        } else if (received == 0 || (errno != EAGAIN && errno != EINTR)) {
            break;
        } else if (!waitFor(fd, POLLIN, deadline)) {
            break;
        }
    }
    return line;
}

} // namespace

QString activationTokenFromEnvironment()
{
    const QString wayland = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    return wayland.isEmpty() ? qEnvironmentVariable("DESKTOP_STARTUP_ID") : wayland;
}

ForwardResult forwardToRunningInstance(
    const QString &socketPath, const InstanceRequest &request, std::chrono::milliseconds timeout)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // An equal length is refused too: the last byte has to stay zero to end the path, and the
    // initialiser has already zeroed it.
    if (path.size() >= qsizetype(sizeof address.sun_path)) {
        return ForwardResult::NotRunning;
    }
    std::memcpy(address.sun_path, path.constData(), path.size());

    const SocketHandle socket;
    if (socket.fd() < 0) {
        return ForwardResult::NotRunning;
    }
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        // A full backlog means someone listens but does not accept.
        return errno == EAGAIN ? ForwardResult::NoAnswer : ForwardResult::NotRunning;
    }
    // Starts after connect, which returns at once on this non-blocking socket.
    const QDeadlineTimer deadline(timeout);
    if (!sendAll(socket.fd(), InstanceProtocol::encode(request), deadline)) {
        return ForwardResult::NoAnswer;
    }
    // The whole reply must match. A refusal, a cut-off line and extra bytes therefore all count as
    // NoAnswer.
    return receiveLine(socket.fd(), deadline) == InstanceProtocol::acknowledgement
        ? ForwardResult::Delivered
        : ForwardResult::NoAnswer;
}
