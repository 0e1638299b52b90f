/*
 * Builds a fingerprint in two steps: a stat call fills in the metadata, then of() adds a hash of
 * the bytes. Comparison splits the same way, so sameStamp() ignores the hash and sameBytes()
 * ignores time and inode. Hasher does the hashing for both whole and piecemeal input, which keeps
 * their results comparable.
 */
#include "store/diskfingerprint.h"

#include <QFile>
#include <QHashFunctions>

#include <algorithm>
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
    // Going through Hasher gives the same value as feeding these bytes in parts, because block
    // borders depend only on the position in the stream.
    Hasher hasher;
    hasher.add(bytes);
    return hasher.result();
}

void DiskFingerprint::Hasher::addBlock(QByteArrayView block)
{
    m_hash = qHashBits(block.data(), size_t(block.size()), m_hash);
}

void DiskFingerprint::Hasher::add(QByteArrayView bytes)
{
    // A partial block left by an earlier call is filled up first; between calls m_pending stays
    // shorter than blockSize. For example, 150000 bytes hash as two blocks of 65536 and leave
    // 18928 pending.
    if (!m_pending.isEmpty()) {
        const qsizetype taken = std::min(bytes.size(), blockSize - m_pending.size());
        m_pending.append(bytes.first(taken));
        bytes = bytes.sliced(taken);
        if (m_pending.size() < blockSize) {
            return;
        }
        addBlock(m_pending);
        m_pending.resize(0);
    }
    // Whole blocks straight from the caller's bytes; only a last, partial one is kept.
    while (bytes.size() >= blockSize) {
        addBlock(bytes.first(blockSize));
        bytes = bytes.sliced(blockSize);
    }
    m_pending.append(bytes);
}

size_t DiskFingerprint::Hasher::result() const
{
    if (m_pending.isEmpty()) {
        return m_hash;
    }
    // The remainder is hashed without touching m_hash or m_pending, so more bytes may still be
    // added afterwards.
    return qHashBits(m_pending.constData(), size_t(m_pending.size()), m_hash);
}

bool DiskFingerprint::sameStamp(const DiskFingerprint &other) const
{
    return exists == other.exists && size == other.size && modifiedNs == other.modifiedNs
        && inode == other.inode;
}

bool DiskFingerprint::sameBytes(QByteArrayView bytes) const
{
    // The size comparison comes first, so bytes of another length are never hashed.
    return exists && size == bytes.size() && hash == hashOf(bytes);
}
