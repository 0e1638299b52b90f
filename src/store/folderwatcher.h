#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

class QSocketNotifier;

// Watches a data folder and the sub-folders named (notes/, trash/) for changes made by anyone:
// files added, replaced, renamed, removed or written in place. A watch on the folders, not the
// files, since a sync tool replaces a file and a watch on it would be gone. Bursts settle first:
// changed() comes once changes have stopped for settleMs (at most maximumDelayMs after the
// first), naming every file that changed meanwhile; a name that vanished and came back is just
// changed. Names SyncNames ignores never count. Idle, it costs nothing: no timer runs until the
// kernel reports a change.
class FolderWatcher final : public QObject {
    Q_OBJECT

public:
    static constexpr int settleMs = 300;
    static constexpr int maximumDelayMs = 1000;

    FolderWatcher(const QString &root, const QStringList &subfolders, QObject *parent = nullptr);
    ~FolderWatcher() override;
    FolderWatcher(const FolderWatcher &) = delete;
    FolderWatcher &operator=(const FolderWatcher &) = delete;

    // False when the kernel gave no watch (out of inotify instances): nothing will be reported.
    [[nodiscard]] bool isWatching() const { return m_fd >= 0; }

Q_SIGNALS:
    // Absolute paths of the files that changed. everything: the kernel lost track (its queue
    // overflowed, a folder was replaced), so every file may have changed.
    void changed(const QSet<QString> &paths, bool everything);

private:
    void watchFolders();
    void readEvents();
    void settle();

    QString m_root;
    QStringList m_subfolders;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QHash<int, QString> m_folders;
    QSet<QString> m_pending;
    bool m_everything = false;
    QTimer m_settle;
    QTimer m_deadline;
};
