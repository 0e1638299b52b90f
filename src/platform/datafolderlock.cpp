/*
 * Guards a data folder with flock() on the directory's own descriptor and also honours the lock
 * file of earlier versions. tryTake() needs both locks to succeed and keeps the directory open in
 * m_fd, even after a refusal. What a refusal leaves in m_legacyHolder is what holder() looks at
 * first; otherwise it looks up the holder by the directory's device and inode.
 */
#include "platform/datafolderlock.h"

#include "platform/lockholders.h"
#include "store/boundedfile.h"
#include "store/datadirectory.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 maximumLegacyRecordBytes = 4096;

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
};

FileIdentity identityOf(int fd)
{
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        return {};
    }
    return { info.st_dev, info.st_ino };
}

} // namespace

DataFolderLock::DataFolderLock(const QString &dataDirectory)
    : m_path(dataDirectory)
{
}

DataFolderLock::~DataFolderLock()
{
    // Closing the last descriptor of an open file drops its flock(), so no separate unlock is
    // needed.
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool DataFolderLock::tryTake()
{
    // Clears what an earlier attempt left, so errorString() and holder() speak of this one.
    m_error.clear();
    m_legacyHolder = 0;
    // A retry after a refused lock reuses the open descriptor.
    if (m_fd < 0) {
        QDir().mkpath(m_path);
        // Reading is enough for a lock, so a folder that cannot be written locks all the same.
        m_fd = ::open(QFile::encodeName(m_path).constData(),
            O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (m_fd < 0) {
            m_error = QStringLiteral("cannot open the data folder %1: %2")
                          .arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK. That case leaves m_error empty,
    // which tells callers that another holder is the reason.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EBADF) {
            // A network share without a lock service: without a lock, two Tovanels could write
            // one folder at once, so none starts on it.
            m_error = QStringLiteral("cannot lock the data folder %1: %2; its file system takes "
                                     "no locks (a network share without a lock service?), and "
                                     "Tovanel needs one to keep other Tovanels out. Set "
                                     "TOVANEL_DATA_DIR to a folder on a local disk, or let a sync "
                                     "tool keep that folder in step with the share")
                          .arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
        } else if (errno != EWOULDBLOCK) {
            m_error = QStringLiteral("cannot lock the data folder %1: %2")
                          .arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
        }
        return false;
    }
    // m_fd stays open after a failure, so without the unlock this process would keep the folder
    // locked while reporting that it had not taken it.
    if (!takeLegacyLock()) {
        ::flock(m_fd, LOCK_UN);
        return false;
    }
    return true;
}

bool DataFolderLock::takeLegacyLock()
{
    const QString legacy = DataDirectory::legacyLockPath(m_path);
    const QByteArray path = QFile::encodeName(legacy);
    // O_NONBLOCK keeps the open from hanging if the name belongs to a FIFO; the S_ISREG test below
    // then passes over it.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        return true;
    }
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // An earlier version runs on this folder; it recorded its process id there.
        QByteArray record;
        if (BoundedFile::read(legacy, maximumLegacyRecordBytes, record)
            == BoundedFile::Outcome::Read) {
            // Only the first line counts: "4242\nhost" gives 4242. Text that is no number gives 0,
            // which holder() takes as no legacy holder.
            m_legacyHolder = record.split('\n').value(0).toLongLong();
        }
        ::close(fd);
        return false;
    }
    // Removed while locked, so an earlier version starting now finds a lock of its own.
    ::unlink(path.constData());
    ::close(fd);
    return true;
}

DataFolderLock::Holder DataFolderLock::holder() const
{
    // A legacy holder is reported by process id alone, with the socket path left empty.
    if (m_legacyHolder > 0) {
        return { m_legacyHolder, {} };
    }
    if (m_fd < 0) {
        return {};
    }
    // If fstat() fails, device and inode are both 0.
    const FileIdentity folder = identityOf(m_fd);
    const qint64 pid = LockHolders::exclusiveHolder(folder.device, folder.inode);
    if (pid <= 0) {
        return {};
    }
    return { pid, LockHolders::listeningSocketOf(pid, QStringLiteral("tovanel-")) };
}
