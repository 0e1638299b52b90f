/*
 * Listens on a Unix socket, decodes the lines that arrive, replies to them and emits a signal for
 * a valid request. listen() puts the socket in place and starts the notifier; from then on the
 * event loop calls acceptPending(), which hands each accepted descriptor to an InstanceConnection.
 * That object's callback leads to answer(). m_listener stays -1 until listen() has succeeded, so
 * the destructor of a server that failed to listen removes no socket file.
 */
#include "platform/instanceserver.h"

#include "platform/instanceconnection.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int backlog = 16;
constexpr int pauseWhenOutOfDescriptorsMs = 100;
constexpr char temporarySuffix[] = ".new";

// The uid comes from the kernel, not from the client; a failed query counts as a different user.
bool isSameUser(int fd)
{
    ucred credentials {};
    socklen_t length = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0
        && credentials.uid == ::geteuid();
}

bool fillAddress(sockaddr_un &address, const QByteArray &path)
{
    address.sun_family = AF_UNIX;
    // Equality is refused too, to leave a byte for the terminating null, which the caller's zeroed
    // address provides: of 108 bytes 107 can be used.
    if (path.size() >= qsizetype(sizeof address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), path.size());
    return true;
}

} // namespace

InstanceServer::InstanceServer(QObject *parent)
    : QObject(parent)
{
}

InstanceServer::~InstanceServer()
{
    if (m_listener >= 0) {
        ::close(m_listener);
        QFile::remove(m_socketPath);
    }
}

QString InstanceServer::listeningPath(const QString &boundPath)
{
    // "/run/a.sock.new4711" becomes "/run/a.sock"; a path without the suffix comes back unchanged.
    const qsizetype suffix = boundPath.lastIndexOf(QLatin1String(temporarySuffix));
    return suffix < 0 ? boundPath : boundPath.left(suffix);
}

bool InstanceServer::listen(const QString &socketPath)
{
    // Bound under a temporary name and made private before it takes the real name, so no one
    // can connect while the permissions are still open.
    const QByteArray path = QFile::encodeName(socketPath);
    const QByteArray temporary = path + temporarySuffix + QByteArray::number(::getpid());
    sockaddr_un address {};
    if (!fillAddress(address, temporary)) {
        m_error = QStringLiteral("the path is too long");
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    ::unlink(temporary.constData());
    const bool listening = fd >= 0
        && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
        && ::chmod(temporary.constData(), S_IRUSR | S_IWUSR) == 0 && ::listen(fd, backlog) == 0
        && ::rename(temporary.constData(), path.constData()) == 0;
    if (!listening) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(temporary.constData());
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    m_listener = fd;
    m_socketPath = socketPath;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InstanceServer::acceptPending);
    return true;
}

QString InstanceServer::errorString() const { return m_error; }

void InstanceServer::acceptPending()
{
    int fd = -1;
    // One wake-up may stand for several clients, so this accepts until the call fails; the
    // listener is non-blocking, so an empty queue ends the loop instead of hanging it.
    while ((fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
        if (!isSameUser(fd) || m_openConnections >= maxConnections) {
            ::close(fd);
            continue;
        }
        auto *connection = new InstanceConnection(
            fd,
            [this](int from, const QByteArray &line) {
                answer(from, InstanceProtocol::decode(line));
            },
            this);
        ++m_openConnections;
        connect(connection, &QObject::destroyed, this, [this] { --m_openConnections; });
    }
    if (errno == EMFILE || errno == ENFILE) {
        pauseListening();
    }
}

void InstanceServer::pauseListening()
{
    m_notifier->setEnabled(false);
    // With the notifier as context, the timer's callback is dropped if the notifier is destroyed
    // first.
    QTimer::singleShot(pauseWhenOutOfDescriptorsMs, m_notifier,
        [notifier = m_notifier] { notifier->setEnabled(true); });
}

void InstanceServer::answer(int fd, const std::optional<InstanceRequest> &request)
{
    const QByteArrayView reply
        = request ? InstanceProtocol::acknowledgement : InstanceProtocol::refusal;
    // A few bytes into an empty socket buffer: this does not block or come up short.
    [[maybe_unused]] const ssize_t sent = ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    // Emitted whether or not the reply got through; MSG_NOSIGNAL above turns a vanished client
    // into an error instead of a SIGPIPE.
    if (request) {
        Q_EMIT requestReceived(*request);
    }
}
