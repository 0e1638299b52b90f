#include "store/datadirectory.h"

#include "store/notefile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace DataDirectory {

QString resolve()
{
    const QString overridden = qEnvironmentVariable("TOVANEL_DATA_DIR");
    if (!overridden.isEmpty()) {
        // An absolute override comes back as it is; a relative one is fixed against the working
        // directory at the time of the call.
        return QDir::current().absoluteFilePath(overridden);
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Tovanel");
}

QString manifestPath(const QString &root) { return root + QStringLiteral("/manifest.json"); }

QString damagedManifestPath(const QString &root, int number)
{
    const QString first = root + QStringLiteral("/manifest.json.bak");
    return number <= 1 ? first : first + u'.' + QString::number(number);
}

QString legacyLockPath(const QString &root) { return root + QStringLiteral("/.lock"); }

QString notesFolder(const QString &root) { return root + QStringLiteral("/notes"); }

QString archiveFolder(const QString &root) { return root + QStringLiteral("/trash"); }

QString notePath(const QString &root, const QUuid &id)
{
    return notesFolder(root) + u'/' + NoteFile::fileName(id);
}

QString archivePath(const QString &root, const QUuid &id)
{
    return archiveFolder(root) + u'/' + NoteFile::fileName(id);
}

QString unwritableReason(const QString &root)
{
    // Where the notes live; a data folder that takes no new entry has no notes/ either. A
    // manifest or archive that alone cannot be written is a failing save, retried, not this.
    // The effective identity, as a write would be checked.
    if (::faccessat(
            AT_FDCWD, QFile::encodeName(notesFolder(root)).constData(), W_OK | X_OK, AT_EACCESS)
        != 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    return {};
}

} // namespace DataDirectory
