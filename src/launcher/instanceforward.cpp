/*
 * Hands one request line to a listening process over a Unix stream socket and reads its reply.
 * forwardLine connects, then sets one deadline that sendAll and receiveLine share, so the timeout
 * covers both together. The socket is non-blocking: both loops try their call first and use
 * waitFor when it cannot go on.
 */
#include "launcher/instanceforward.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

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
    // A copy would close the same descriptor twice.
    SocketHandle(const SocketHandle &) = delete;
    SocketHandle &operator=(const SocketHandle &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

bool waitFor(int fd, short events, Clock::time_point deadline)
{
    pollfd entry { fd, events, 0 };
    int ready = 0;
    do {
        // Worked out again after each interrupted poll, so signals do not lengthen the wait.
        // Rounding up makes 0.4 ms left a wait of 1 ms; past the deadline the wait is 0 and poll
        // only checks.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        ready = ::poll(&entry, 1, int(std::max<long long>(0, left.count())));
    } while (ready < 0 && errno == EINTR);
    // An error or hang-up on the socket also counts as ready; the caller's next send or recv then
    // meets it.
    return ready > 0;
}

bool sendAll(int fd, std::string_view data, Clock::time_point deadline)
{
    std::size_t sent = 0;
    while (sent < data.size()) {
        // Without MSG_NOSIGNAL, a peer that has closed would raise SIGPIPE, which ends the process
        // by default.
        const ssize_t written = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (written > 0) {
            sent += std::size_t(written);
        } else if (written < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        } else if (!waitFor(fd, POLLOUT, deadline)) {
            return false;
        }
    }
    return true;
}

std::string receiveLine(int fd, Clock::time_point deadline)
{
    std::string line;
    char buffer[64];
    // The length is tested before each read of up to 64 bytes, so the result can pass the limit:
    // 511 bytes may become 575.
    while (line.find('\n') == std::string::npos
        && line.size() < InstanceRequestLine::maxLineLength) {
        const ssize_t received = ::recv(fd, buffer, sizeof buffer, 0);
        if (received > 0) {
            line.append(buffer, std::size_t(received));
        } else if (received == 0 || (errno != EAGAIN && errno != EINTR)) {
            break;
        } else if (!waitFor(fd, POLLIN, deadline)) {
            break;
        }
    }
    // A partial or empty line is returned as it is; forwardLine's exact comparison turns it into
    // NoAnswer.
    return line;
}

} // namespace

namespace InstanceRequestLine {

bool isValidToken(std::string_view token)
{
    // An empty token passes, so encode tests for that itself.
    return token.size() <= maxTokenLength
        && std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

std::string encode(std::string_view command, std::string_view activationToken)
{
    std::string line(command);
    // An unfit token is dropped and the command still goes out alone.
    if (!activationToken.empty() && isValidToken(activationToken)) {
        line += " token=";
        line += activationToken;
    }
    return line + '\n';
}

} // namespace InstanceRequestLine

std::string activationTokenFromEnvironment()
{
    for (const char *name : { "XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID" }) {
        const char *value = std::getenv(name);
        if (value && *value) {
            return value;
        }
    }
    return {};
}

ForwardResult forwardLine(
    const std::string &socketPath, std::string_view line, std::chrono::milliseconds timeout)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // A path that fills sun_path is refused too, leaving room for the terminating zero that the
    // zeroed address supplies.
    if (socketPath.size() >= sizeof address.sun_path) {
        return ForwardResult::NotRunning;
    }
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());

    const SocketHandle socket;
    if (socket.fd() < 0) {
        return ForwardResult::NotRunning;
    }
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        // A full backlog means someone listens but does not accept.
        return errno == EAGAIN ? ForwardResult::NoAnswer : ForwardResult::NotRunning;
    }
    const Clock::time_point deadline = Clock::now() + timeout;
    if (!sendAll(socket.fd(), line, deadline)) {
        return ForwardResult::NoAnswer;
    }
    return receiveLine(socket.fd(), deadline) == InstanceRequestLine::acknowledgement
        ? ForwardResult::Delivered
        : ForwardResult::NoAnswer;
}
