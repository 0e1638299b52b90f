/*
 * Decides whether this process becomes the running instance or hands its request to one that
 * already runs. claim() loops until its deadline: it takes the runtime lock, then the folder lock,
 * and with both held becomePrimary() starts the server; while a lock is held elsewhere it offers
 * the request to the holder's socket instead. An empty optional from an offer means that nobody
 * listened, so the loop goes on. On success both locks are kept until the destructor runs.
 */
#include "platform/singleinstance.h"

#include "platform/instanceserver.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds claimTimeout { 1500 };
constexpr std::chrono::milliseconds retryInterval { 20 };

} // namespace

SingleInstance::SingleInstance(const QString &dataDirectory, QObject *parent)
    : QObject(parent)
    , m_address(instanceAddress(dataDirectory))
    , m_folderLock(canonicalDataDirectory(dataDirectory))
{
}

SingleInstance::~SingleInstance()
{
    // The server goes first so its socket is removed while the lock still makes it ours.
    delete m_server;
    // Closing the descriptor releases the flock; the lock file itself stays.
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
    }
}

ForwardResult SingleInstance::forward(const InstanceRequest &request) const
{
    return m_address ? forwardToRunningInstance(m_address->socketPath, request)
                     : ForwardResult::NotRunning;
}

SingleInstance::Claim SingleInstance::claim(const InstanceRequest &request)
{
    if (!m_address) {
        m_error = QStringLiteral("no private runtime folder (XDG_RUNTIME_DIR) to meet other "
                                 "Tovanel processes in");
        return Claim::Failed;
    }
    const QDeadlineTimer deadline(claimTimeout);
    bool folderHeldElsewhere = false;
    while (!deadline.hasExpired()) {
        // Once won, this lock stays held in later rounds, as flock on the same descriptor succeeds
        // again; from then on the folder lock decides.
        if (tryLock()) {
            if (m_folderLock.tryTake()) {
                return becomePrimary(request);
            }
            // An error text is taken to mean that locking itself failed, so the wait ends early;
            // without one the folder counts as held by another process.
            if (!m_folderLock.errorString().isEmpty()) {
                break;
            }
            // Held by a process that listens somewhere else: another runtime folder or mount.
            folderHeldElsewhere = true;
            if (const std::optional<Claim> offered
                = offerTo(InstanceServer::listeningPath(m_folderLock.holder().boundSocketPath),
                    request)) {
                return *offered;
            }
        } else if (const std::optional<Claim> offered = offer(request)) {
            return *offered;
        }
        // The holder of the lock may still be starting: it listens a moment later.
        QThread::msleep(retryInterval.count());
    }
    if (!m_folderLock.errorString().isEmpty()) {
        m_error = m_folderLock.errorString();
    } else if (folderHeldElsewhere) {
        const qint64 holder = m_folderLock.holder().pid;
        m_error = QStringLiteral("the data folder %1 is in use by %2")
                      .arg(m_folderLock.path(),
                          holder > 0 ? QStringLiteral("process %1").arg(holder)
                                     : QStringLiteral("another process"));
    } else {
        m_error = QStringLiteral("another Tovanel holds the data folder but does not answer");
    }
    return Claim::Failed;
}

QString SingleInstance::errorString() const { return m_error; }

std::optional<SingleInstance::Claim> SingleInstance::offer(const InstanceRequest &request)
{
    if (!m_address) {
        return std::nullopt;
    }
    return offerTo(m_address->socketPath, request);
}

std::optional<SingleInstance::Claim> SingleInstance::offerTo(
    const QString &socketPath, const InstanceRequest &request)
{
    if (socketPath.isEmpty()) {
        return std::nullopt;
    }
    // Delivered and NoAnswer both end the claim; NotRunning gives an empty optional, so the caller
    // may retry or take over.
    switch (forwardToRunningInstance(socketPath, request)) {
    case ForwardResult::Delivered:
        return Claim::Forwarded;
    case ForwardResult::NoAnswer:
        m_error = QStringLiteral("Tovanel is running but does not answer");
        return Claim::Failed;
    case ForwardResult::NotRunning:
        break;
    }
    return std::nullopt;
}

bool SingleInstance::tryLock()
{
    // Needs m_address, which claim() checks first. The file is opened once and kept over failed
    // rounds, so a retry repeats just the flock. O_NOFOLLOW makes the open fail on a symbolic link
    // at that path. LOCK_NB returns at once when another process holds the lock, which leaves the
    // waiting to claim().
    if (m_lockFd < 0) {
        m_lockFd = ::open(QFile::encodeName(m_address->lockPath).constData(),
            O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    }
    return m_lockFd >= 0 && ::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0;
}

SingleInstance::Claim SingleInstance::becomePrimary(const InstanceRequest &request)
{
    // With the lock held a socket file can only be left over from a crash. Make sure before
    // replacing it: an instance that somehow still listens keeps its place.
    if (const std::optional<Claim> offered = offer(request)) {
        return *offered;
    }
    m_server = new InstanceServer(this);
    // Connected before listening starts, so no request can come in unheard.
    connect(m_server, &InstanceServer::requestReceived, this, &SingleInstance::requestReceived);
    if (!m_server->listen(m_address->socketPath)) {
        m_error = QStringLiteral("cannot listen at %1: %2")
                      .arg(m_address->socketPath, m_server->errorString());
        return Claim::Failed;
    }
    return Claim::Primary;
}
