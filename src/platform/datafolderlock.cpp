/*
 * Holds a flock on a file in the data folder for as long as the object keeps its descriptor open.
 * tryTake opens the file once and may be called again after a failure; recordHolder then writes
 * into the same descriptor, while holder reads the file by its path and needs no lock.
 */
#include "platform/datafolderlock.h"

#include "store/boundedfile.h"
#include "store/datadirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr qint64 maximumRecordBytes = 4096;

} // namespace

DataFolderLock::DataFolderLock(const QString &dataDirectory)
    : m_path(DataDirectory::lockPath(dataDirectory))
{
}

DataFolderLock::~DataFolderLock()
{
    // Closing the descriptor gives up the lock; the file itself stays.
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool DataFolderLock::tryTake()
{
    if (m_fd < 0) {
        QDir().mkpath(QFileInfo(m_path).path());
        const QByteArray path = QFile::encodeName(m_path);
        // Close-on-exec keeps a program started from here from inheriting the descriptor and with
        // it the lock.
        m_fd = ::open(
            path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (m_fd < 0) {
            // A read-only folder still takes a lock through a descriptor opened for reading.
            m_fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        }
    }
    return m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
}

void DataFolderLock::recordHolder(const QString &socketPath)
{
    const QByteArray record
        = QByteArray::number(::getpid()) + '\n' + QFile::encodeName(socketPath) + '\n';
    // On a full disk the record may not fit; the lock holds all the same.
    if (::ftruncate(m_fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written
            = ::pwrite(m_fd, record.constData(), record.size(), 0);
    }
}

DataFolderLock::Holder DataFolderLock::holder() const
{
    QByteArray bytes;
    if (BoundedFile::read(m_path, maximumRecordBytes, bytes) != BoundedFile::Outcome::Read) {
        return {};
    }
    // A missing line yields an empty value, so an empty file gives pid 0 and no socket path.
    const QList<QByteArray> lines = bytes.split('\n');
    return { lines.value(0).toLongLong(), QFile::decodeName(lines.value(1)) };
}
