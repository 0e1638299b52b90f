/*
 * Passes signals from the handler to the event loop through a pipe, one byte per signal. The
 * handler has no object to work with, so the write end and the previous actions are file-level
 * state, which is why only one instance may exist. The constructor opens the pipe before
 * installing the handlers, and the destructor undoes this in reverse.
 */
#include "platform/quitsignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array quitSignalNumbers { SIGTERM, SIGINT, SIGHUP };

volatile sig_atomic_t writeEnd = -1;
std::array<struct sigaction, quitSignalNumbers.size()> previousActions {};

void onSignal(int signalNumber)
{
    // The handler may run between a failing call and that code's look at errno, so it has to leave
    // errno as it was.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // The pipe is non-blocking: if it is full, the byte is lost instead of the handler hanging.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
    errno = savedErrno;
}

} // namespace

QuitSignals::QuitSignals(QObject *parent)
    : QObject(parent)
{
    Q_ASSERT(writeEnd < 0);
    // On failure m_pipe keeps its -1 values, no handler is installed and the destructor has
    // nothing to undo.
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    // Set before the handlers go in, so a signal arriving at once already finds a descriptor to
    // write to.
    writeEnd = m_pipe[1];
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readPipe);

    struct sigaction action { };
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < quitSignalNumbers.size(); ++i) {
        ::sigaction(quitSignalNumbers[i], &action, &previousActions[i]);
    }
}

QuitSignals::~QuitSignals()
{
    if (m_pipe[0] < 0) {
        return;
    }
    // Handlers go back before the pipe closes; otherwise a late signal could write to a closed or
    // reused descriptor.
    for (std::size_t i = 0; i < quitSignalNumbers.size(); ++i) {
        ::sigaction(quitSignalNumbers[i], &previousActions[i], nullptr);
    }
    writeEnd = -1;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void QuitSignals::readPipe()
{
    unsigned char numbers[16];
    ssize_t count = 0;
    // Reads until the pipe is empty, since several signals may have arrived before the event loop
    // ran.
    while ((count = ::read(m_pipe[0], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            Q_EMIT received(numbers[i]);
        }
    }
}
