#pragma once

#include <QString>

// An exclusive lock on a file inside the data folder itself, held for the whole run. Whatever
// runtime folder, link or mount two processes reach the folder through, they meet at this lock,
// so only one of them ever writes the notes. The holder records its process id and socket, so
// another process can hand it a command or say who holds the folder.
class DataFolderLock final {
public:
    struct Holder {
        qint64 pid = 0;
        QString socketPath;
    };

    explicit DataFolderLock(const QString &dataDirectory);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

    // Creates the folder and the lock file when missing; true once this process holds the lock.
    [[nodiscard]] bool tryTake();
    // While held: tells later processes where this one listens.
    void recordHolder(const QString &socketPath);
    // While another process holds it: what that one recorded (empty while it is starting).
    [[nodiscard]] Holder holder() const;
    [[nodiscard]] QString path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};
