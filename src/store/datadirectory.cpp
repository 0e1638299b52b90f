#include "store/datadirectory.h"

#include "store/notefile.h"

#include <QDir>
#include <QStandardPaths>

namespace DataDirectory {

QString resolve()
{
    const QString overridden = qEnvironmentVariable("TOVANEL_DATA_DIR");
    if (!overridden.isEmpty()) {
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

} // namespace DataDirectory
