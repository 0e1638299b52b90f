#include "store/staletemporaries.h"

#include "store/atomicfile.h"
#include "store/notefile.h"

#include <QDir>
#include <QFileInfo>

namespace StaleTemporaries {

namespace {

    // A copy of the manifest or of a note that an atomic write of ours began.
    bool isOurTemporary(const QString &name)
    {
        const std::optional<QString> target = AtomicFile::temporaryTarget(name);
        return target
            && (*target == u"manifest.json" || NoteFile::idFromFileName(*target).has_value());
    }

    // A copy is a leftover when it was last changed before the run began; one changed since is
    // being written by someone else now. One changed "later" than that, by more than a
    // clock's drift, says only that the clock is behind the file times (set back, or another
    // computer's): its age says nothing, and it is ours by its name.
    bool isStale(const QDateTime &changed, const QDateTime &runStart, const QDateTime &now)
    {
        constexpr qint64 clockDriftSeconds = 60;
        return changed < runStart || changed > now.addSecs(clockDriftSeconds);
    }

} // namespace

void remove(const QString &folder, const QList<QByteArray> &names, const QDateTime &runStart)
{
    // Only names a temporary of ours can have are looked at closer: a folder of thousands of
    // notes is not stat-ed file by file at every start.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QByteArray &name : names) {
        if (!name.startsWith('.') || !isOurTemporary(QFile::decodeName(name))) {
            continue;
        }
        const QFileInfo entry(QDir(folder).filePath(QFile::decodeName(name)));
        if (entry.isFile() && !entry.isSymLink() && isStale(entry.lastModified(), runStart, now)) {
            QFile::remove(entry.filePath());
        }
    }
}

} // namespace StaleTemporaries
