#include "platform/instanceconnection.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A peer that connects and never finishes its line is dropped after this long; a real client
// sends its line at once.
constexpr int requestTimeoutMs = 1000;

} // namespace

InstanceConnection::InstanceConnection(
    int fd, std::function<void(int, const QByteArray &)> onLine, QObject *parent)
    : QObject(parent)
    , m_fd(fd)
    , m_onLine(std::move(onLine))
    , m_notifier(fd, QSocketNotifier::Read)
{
    connect(&m_notifier, &QSocketNotifier::activated, this, &InstanceConnection::read);
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &QObject::deleteLater);
    m_timeout.start(requestTimeoutMs);
}

InstanceConnection::~InstanceConnection() { ::close(m_fd); }

void InstanceConnection::read()
{
    char chunk[256];
    const ssize_t received = ::recv(m_fd, chunk, sizeof chunk, 0);
    if (received < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    if (received > 0) {
        m_buffer.append(chunk, received);
    }
    const qsizetype newline = m_buffer.indexOf('\n');
    if (newline >= 0 && newline <= InstanceProtocol::maxLineLength) {
        m_onLine(m_fd, m_buffer.left(newline));
    } else if (received > 0 && m_buffer.size() <= InstanceProtocol::maxLineLength) {
        return;
    }
    // Answered, over-long, closed by the peer or broken.
    m_notifier.setEnabled(false);
    deleteLater();
}
