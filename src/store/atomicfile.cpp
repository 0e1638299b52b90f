#include "store/atomicfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

    QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

    // The rename is durable only once the folder's entry is on disk too. The new file is already
    // in place, so a folder that cannot be synced is no reason to call the write failed.
    void syncFolder(const QString &path)
    {
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }

} // namespace

std::optional<QString> write(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    // Unbuffered, so a short write shows in write()'s result instead of vanishing in commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    errno = 0;
    const qint64 written = file.write(bytes.data(), bytes.size());
    if (written != bytes.size()) {
        const int error = errno;
        QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                              : systemError(error ? error : EIO);
        file.cancelWriting();
        return QStringLiteral("wrote %1 of %2 bytes: %3")
            .arg(qMax<qint64>(written, 0))
            .arg(bytes.size())
            .arg(reason);
    }
    if (!file.commit()) {
        return file.errorString();
    }
    syncFolder(path);
    return std::nullopt;
}

} // namespace AtomicFile
