#pragma once

#include <QString>

// An exclusive lock on the data folder's directory itself, held for the whole run. Whatever
// runtime folder, link or mount two processes reach the folder through, they meet at this lock,
// so only one of them ever writes the notes. Nothing is written into the folder: a sync tool has
// nothing to ship, and a read-only folder (or one out of inodes) locks like any other. Who holds
// it is asked of the kernel, so another process can hand it a command or say who holds the folder.
class DataFolderLock final {
public:
    struct Holder {
        qint64 pid = 0;
        // The name its socket was bound under, which the kernel keeps.
        QString boundSocketPath;
    };

    explicit DataFolderLock(const QString &dataDirectory);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

    // Creates the folder when missing; true once this process holds the lock. A `.lock` file
    // that earlier versions kept in the folder is removed once free, and keeps this process
    // out while an earlier version still holds it.
    [[nodiscard]] bool tryTake();
    // While another process holds it: its process id and where it listens, each empty (0) when
    // the kernel does not say (a process starting, or one of another user).
    [[nodiscard]] Holder holder() const;
    [[nodiscard]] QString path() const { return m_path; }
    // Why tryTake() failed for a reason other than another holder; empty otherwise.
    [[nodiscard]] QString errorString() const { return m_error; }

private:
    [[nodiscard]] bool takeLegacyLock();

    QString m_path;
    QString m_error;
    int m_fd = -1;
    qint64 m_legacyHolder = 0;
};
