#include "store/atomicfile.h"

#include "store/boundedfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

    QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace

void syncFolder(const QString &folder)
{
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::optional<QString> write(
    const QString &path, QByteArrayView bytes, FolderSync folderSync, DiskFingerprint *written)
{
    // The rename would put a regular file in place of a FIFO or a device, or of the link to one.
    if (!BoundedFile::isReplaceable(path)) {
        return QStringLiteral("%1 is not a regular file").arg(QFileInfo(path).fileName());
    }
    QSaveFile file(path);
    // Unbuffered, so a short write shows in write()'s result instead of vanishing in commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    errno = 0;
    const qint64 count = file.write(bytes.data(), bytes.size());
    if (count != bytes.size()) {
        const int error = errno;
        QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                              : systemError(error ? error : EIO);
        file.cancelWriting();
        return reason;
    }
    if (written) {
        *written = DiskFingerprint::of(DiskFingerprint::stamp(int(file.handle())), bytes);
    }
    if (!file.commit()) {
        return file.errorString();
    }
    // The rename is durable only once the folder's entry is on disk too.
    if (folderSync == FolderSync::Now) {
        syncFolder(QFileInfo(path).absolutePath());
    }
    return std::nullopt;
}

} // namespace AtomicFile
