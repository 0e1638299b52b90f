/*
 * Replaces a file by building the new content beside it and renaming it into place. Both write
 * overloads end in the chunked one, which resolves links, fills and hashes a temporary file, sets
 * its mode, syncs it and closes it before the rename. That order matters: until the rename the old
 * file is untouched, and once the temporary exists a failure removes it again. No state is kept
 * between calls.
 */
#include "store/atomicfile.h"

#include "store/boundedfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace AtomicFile {

namespace {

    constexpr QLatin1StringView temporaryMark { ".tovanel-" };
    constexpr qsizetype randomLength = 6;

    QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

    bool isRandomPart(QStringView part)
    {
        return part.size() == randomLength && std::all_of(part.begin(), part.end(), [](QChar c) {
            return c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        });
    }

    QString randomPart()
    {
        static constexpr char letters[]
            = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QString part(randomLength, Qt::Uninitialized);
        for (QChar &c : part) {
            // sizeof counts the closing NUL, so one is taken off; bounded leaves out its upper
            // end, which gives indexes 0 to 61.
            c = QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        }
        return part;
    }

    // The file a write replaces: a link's target, so the link stays.
    QString replacedFile(const QString &path)
    {
        const QString target = QFileInfo(path).canonicalFilePath();
        return target.isEmpty() ? path : target;
    }

    bool writeAll(int fd, QByteArrayView bytes)
    {
        const char *data = bytes.data();
        qsizetype left = bytes.size();
        while (left > 0) {
            // One call may take fewer bytes than asked, so the loop goes on from where it stopped;
            // a signal only repeats the call.
            const ssize_t count = ::write(fd, data, size_t(left));
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                if (count == 0) {
                    errno = EIO;
                }
                return false;
            }
            data += count;
            left -= count;
        }
        return true;
    }

} // namespace

QString temporaryName(const QString &fileName)
{
    return u'.' + fileName + temporaryMark + randomPart();
}

std::optional<QString> temporaryTarget(QStringView name)
{
    const qsizetype suffixLength = temporaryMark.size() + randomLength;
    // The +1 is the leading dot, so at least one character of file name must remain. For
    // ".note.txt.tovanel-Ab12Cd", 24 characters with a suffix of 15, the slice below takes 24 - 1
    // - 15 = 8 characters from index 1: "note.txt".
    if (!name.startsWith(u'.') || name.size() <= suffixLength + 1
        || !name.chopped(randomLength).endsWith(temporaryMark)
        || !isRandomPart(name.last(randomLength))) {
        return std::nullopt;
    }
    return name.sliced(1, name.size() - 1 - suffixLength).toString();
}

void syncFolder(const QString &folder)
{
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::optional<QString> write(const QString &path, QByteArrayView bytes, FolderSync folderSync,
    DiskFingerprint *written, Unless *changedSince)
{
    bool handedOut = false;
    const Chunks whole = [&]() -> std::optional<QByteArray> {
        // The first call hands out everything and the second ends the write. Empty input still
        // gives one empty chunk, and so an empty file.
        if (std::exchange(handedOut, true)) {
            return std::nullopt;
        }
        return QByteArray::fromRawData(bytes.data(), bytes.size());
    };
    return write(path, whole, folderSync, written, changedSince);
}

std::optional<QString> write(const QString &path, const Chunks &chunks, FolderSync folderSync,
    DiskFingerprint *written, Unless *changedSince)
{
    // The rename would put a regular file in place of a FIFO or a device, or of the link to one.
    if (!BoundedFile::isReplaceable(path)) {
        return QStringLiteral("%1 is not a regular file").arg(QFileInfo(path).fileName());
    }
    const QString target = replacedFile(path);
    const QFileInfo targetInfo(target);
    const QByteArray targetName = QFile::encodeName(target);
    // A replaced file keeps its permissions; a new one gets what the umask leaves of 0666.
    struct stat existing { };
    const bool replacing = ::stat(targetName.constData(), &existing) == 0;

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = QFile::encodeName(
            targetInfo.absolutePath() + u'/' + temporaryName(targetInfo.fileName()));
        // O_EXCL refuses a name that exists, so no other file is opened by mistake; only that
        // clash is tried again with a new name.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return systemError(errno);
        }
    }
    if (fd < 0) {
        return systemError(EEXIST);
    }
    // error is passed by value, so close and unlink can change errno without losing the reason.
    const auto failed = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return systemError(error);
    };
    DiskFingerprint::Hasher hash;
    while (const std::optional<QByteArray> chunk = chunks()) {
        if (!writeAll(fd, *chunk)) {
            return failed(errno);
        }
        hash.add(*chunk);
    }
    // The mode given to open is cut by the umask, so the old mode is set explicitly; 07777 keeps
    // the permission, setuid, setgid and sticky bits and drops the file type.
    if (replacing && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        return failed(errno);
    }
    // Without this the rename could reach the disk before the data, and a crash could leave an
    // incomplete file under the real name.
    if (::fdatasync(fd) != 0) {
        return failed(errno);
    }
    if (written) {
        *written = DiskFingerprint::stamp(fd);
        written->hash = hash.result();
    }
    // failed() is not used from here on, since it would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return systemError(error);
    }
    // A long write leaves others time to change the file: the check is made again at the last
    // moment.
    if (changedSince && !DiskFingerprint::stamp(target).sameStamp(changedSince->checked)) {
        ::unlink(temporary.constData());
        changedSince->overtaken = true;
        return std::nullopt;
    }
    if (::rename(temporary.constData(), targetName.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return systemError(error);
    }
    // The rename is durable only once the folder's entry is on disk too.
    if (folderSync == FolderSync::Now) {
        syncFolder(targetInfo.absolutePath());
    }
    return std::nullopt;
}

} // namespace AtomicFile
