#include "store/boundedfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace BoundedFile {

namespace {

    // Closes the descriptor however the read ends.
    class Descriptor {
    public:
        explicit Descriptor(int fd)
            : m_fd(fd)
        {
        }
        ~Descriptor()
        {
            if (m_fd >= 0) {
                ::close(m_fd);
            }
        }
        Descriptor(const Descriptor &) = delete;
        Descriptor &operator=(const Descriptor &) = delete;
        int fd() const { return m_fd; }

    private:
        int m_fd;
    };

} // namespace

Outcome read(const QString &path, qint64 maxBytes, QByteArray &bytes, DiskFingerprint *stamp)
{
    // O_NONBLOCK: opening a FIFO nobody writes to would otherwise wait for a writer.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd() < 0) {
        return errno == ENOENT ? Outcome::Missing : Outcome::Failed;
    }
    struct stat info { };
    if (::fstat(file.fd(), &info) != 0) {
        return Outcome::Failed;
    }
    if (stamp) {
        *stamp = DiskFingerprint::stamp(info);
    }
    if (!S_ISREG(info.st_mode)) {
        return Outcome::NotRegular;
    }
    if (info.st_size > maxBytes) {
        return Outcome::TooLarge;
    }
    // Read to the end, past the size fstat gave if the file grows meanwhile, but never beyond
    // one byte more than allowed.
    bytes.resize(info.st_size + 1);
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > maxBytes) {
                return Outcome::TooLarge;
            }
            bytes.resize(qMin(total * 2, maxBytes + 1));
        }
        const ssize_t count = ::read(file.fd(), bytes.data() + total, bytes.size() - total);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return Outcome::Failed;
        }
        if (count == 0) {
            break;
        }
        total += count;
    }
    bytes.resize(total);
    return Outcome::Read;
}

bool isReplaceable(const QString &path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        // A dangling link is let alone too: writing through it would create its target.
        struct stat link { };
        return errno == ENOENT && ::lstat(QFile::encodeName(path).constData(), &link) != 0;
    }
    return S_ISREG(info.st_mode);
}

} // namespace BoundedFile
