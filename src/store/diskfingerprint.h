#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <sys/stat.h>

// What a file held when Tovanel last read or wrote it: its size, modification time and inode,
// and a hash of its bytes. Others write the data folder too (a sync tool, an editor, another
// computer), so a file is written over only while it still matches what was last seen.
struct DiskFingerprint {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    size_t hash = 0;

    // The file at path now, by its metadata only (hash left 0); exists false when there is
    // none.
    [[nodiscard]] static DiskFingerprint stamp(const QString &path);
    // The same for an open descriptor, such as the temporary a write is about to rename into place.
    [[nodiscard]] static DiskFingerprint stamp(int fd);
    [[nodiscard]] static DiskFingerprint stamp(const struct stat &info);
    // bytes, as read from (or written to) a file with the given stamp.
    [[nodiscard]] static DiskFingerprint of(DiskFingerprint stamp, QByteArrayView bytes);
    // Fast rather than strong: it tells a changed file from an unchanged one, no secret rides on
    // it.
    [[nodiscard]] static size_t hashOf(QByteArrayView bytes);

    // The same hash over bytes that arrive in parts of any size, as a long note is written a
    // piece at a time: the bytes are hashed in fixed blocks, each block seeding the next.
    class Hasher {
    public:
        void add(QByteArrayView bytes);
        [[nodiscard]] size_t result() const;

    private:
        static constexpr qsizetype blockSize = 64 * 1024;
        void addBlock(QByteArrayView block);

        size_t m_hash = 0;
        QByteArray m_pending;
    };

    // Same size, time and inode: nothing wrote the file since (its bytes need no reading).
    [[nodiscard]] bool sameStamp(const DiskFingerprint &other) const;
    // The same bytes, whatever the metadata says (a touch, or a copy put in place).
    [[nodiscard]] bool sameBytes(QByteArrayView bytes) const;
};
