#include "store/diskfingerprint.h"

#include <QFile>
#include <QHashFunctions>

#include <sys/stat.h>

DiskFingerprint DiskFingerprint::stamp(const struct stat &info)
{
    DiskFingerprint result;
    result.exists = true;
    result.size = info.st_size;
    result.modifiedNs = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    result.inode = info.st_ino;
    return result;
}

DiskFingerprint DiskFingerprint::stamp(const QString &path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return {};
    }
    return stamp(info);
}

DiskFingerprint DiskFingerprint::stamp(int fd)
{
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        return {};
    }
    return stamp(info);
}

DiskFingerprint DiskFingerprint::of(DiskFingerprint stamp, QByteArrayView bytes)
{
    stamp.hash = hashOf(bytes);
    return stamp;
}

size_t DiskFingerprint::hashOf(QByteArrayView bytes)
{
    return qHashBits(bytes.data(), size_t(bytes.size()), 0);
}

bool DiskFingerprint::sameStamp(const DiskFingerprint &other) const
{
    return exists == other.exists && size == other.size && modifiedNs == other.modifiedNs
        && inode == other.inode;
}

bool DiskFingerprint::sameBytes(QByteArrayView bytes) const
{
    return exists && size == bytes.size() && hash == hashOf(bytes);
}
