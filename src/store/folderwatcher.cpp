/*
 * Turns inotify events for the root and its subfolders into batched changed() signals. The socket
 * notifier calls readEvents(), which drains the queue into m_pending and m_everything and starts
 * two timers; whichever fires first runs settle(), which reports the batch and clears it.
 * m_folders maps each watch descriptor to its folder path, because an event carries only the
 * descriptor and a bare name.
 */
#include "store/folderwatcher.h"

#include "store/syncnames.h"

#include <QFile>
#include <QSocketNotifier>

#include <climits>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// IN_ONLYDIR is a flag rather than an event: adding the watch fails if the path is not a
// directory.
constexpr uint32_t folderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO
    | IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

FolderWatcher::FolderWatcher(const QString &root, const QStringList &subfolders, QObject *parent)
    : QObject(parent)
    , m_root(root)
    , m_subfolders(subfolders)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(maximumDelayMs);
    connect(&m_settle, &QTimer::timeout, this, &FolderWatcher::settle);
    connect(&m_deadline, &QTimer::timeout, this, &FolderWatcher::settle);
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) {
        qWarning("Tovanel: cannot watch %s for changes made elsewhere", qUtf8Printable(root));
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FolderWatcher::readEvents);
    watchFolders();
}

FolderWatcher::~FolderWatcher()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

void FolderWatcher::watchFolders()
{
    QStringList folders { m_root };
    for (const QString &subfolder : std::as_const(m_subfolders)) {
        folders.append(m_root + u'/' + subfolder);
    }
    for (const QString &folder : folders) {
        // Adding a watch again answers the same descriptor: only new or replaced folders change.
        const int wd
            = ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), folderEvents);
        // A subfolder that does not exist yet is skipped here; its creation shows up as an event
        // in the root, which leads back to this method.
        if (wd >= 0) {
            m_folders.insert(wd, folder);
        }
    }
}

void FolderWatcher::readEvents()
{
    // Room for at least 16 events with the longest names, aligned because the structs are read in
    // place.
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    bool foldersChanged = false;
    for (;;) {
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        // The descriptor is non-blocking, so an empty queue ends the loop with -1 instead of
        // waiting.
        if (length <= 0) {
            break;
        }
        for (ssize_t offset = 0; offset < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
            // Advancing before the checks below lets each of them continue without reading the
            // same event again.
            offset += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                m_everything = true;
                continue;
            }
            if (event->mask & IN_IGNORED) {
                // The folder went away (removed, renamed, replaced): what it held may differ.
                m_folders.remove(event->wd);
                m_everything = true;
                foldersChanged = true;
                continue;
            }
            // An event without a name concerns the watched folder itself, not a file in it.
            if (event->len == 0 || !m_folders.contains(event->wd)) {
                continue;
            }
            const QString name = QFile::decodeName(event->name);
            if (event->mask & IN_ISDIR) {
                if (m_folders.value(event->wd) == m_root && m_subfolders.contains(name)) {
                    foldersChanged = true;
                    m_everything = true;
                }
                continue;
            }
            if (!SyncNames::isIgnored(name)) {
                m_pending.insert(m_folders.value(event->wd) + u'/' + name);
            }
        }
    }
    if (foldersChanged) {
        watchFolders();
    }
    if (m_pending.isEmpty() && !m_everything) {
        return;
    }
    // Each batch of events restarts this timer but not the deadline. With changes every 200 ms the
    // 300 ms timer would never run out, so the deadline reports them after 1000 ms.
    m_settle.start();
    if (!m_deadline.isActive()) {
        m_deadline.start();
    }
}

void FolderWatcher::settle()
{
    m_settle.stop();
    m_deadline.stop();
    // Both are emptied before the signal goes out, so changes read from then on belong to the next
    // batch.
    const QSet<QString> paths = std::exchange(m_pending, {});
    const bool everything = std::exchange(m_everything, false);
    if (!paths.isEmpty() || everything) {
        Q_EMIT changed(paths, everything);
    }
}
