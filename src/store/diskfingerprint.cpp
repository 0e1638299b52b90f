#include "store/diskfingerprint.h"

#include <QFile>
#include <QHashFunctions>

#include <sys/stat.h>

namespace {

DiskFingerprint fromStat(const struct stat &info)
{
    DiskFingerprint stamp;
    stamp.exists = true;
    stamp.size = info.st_size;
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.inode = info.st_ino;
    return stamp;
}

} // namespace

DiskFingerprint DiskFingerprint::stamp(const QString &path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return {};
    }
    return fromStat(info);
}

DiskFingerprint DiskFingerprint::stamp(int fd)
{
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        return {};
    }
    return fromStat(info);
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
