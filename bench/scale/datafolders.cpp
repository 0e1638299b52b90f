/*
 * Writes data folders for the benchmarks to run on: tabs with their note files and manifest, or
 * archived notes with staggered dates. A file that can't be written or dated ends the process, so
 * no measurement runs on a half-filled folder.
 */
#include "datafolders.h"

#include "store/atomicfile.h"
#include "store/datadirectory.h"
#include "store/manifest.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace DataFolders {

namespace {

void writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

} // namespace

void writeTabs(const QString &root, int count)
{
    Manifest manifest;
    QDir().mkpath(DataDirectory::notesFolder(root));
    for (int i = 0; i < count; ++i) {
        const QUuid id = QUuid::createUuid();
        manifest.tabs.append({ id, i % 48, {}, {} });
        writeFile(DataDirectory::notePath(root, id),
            QStringLiteral("Note %1\nmilk, eggs, call the plumber about the sink\n").arg(i));
    }
    // Needs at least one tab: first() must not be called on an empty list.
    manifest.active = manifest.tabs.first().id;
    // A result that tests true means the write failed.
    if (AtomicFile::write(DataDirectory::manifestPath(root), ManifestCodec::encode(manifest))) {
        qFatal("cannot write the manifest");
    }
}

void writeArchive(const QString &root, int count)
{
    const QString trash = DataDirectory::archiveFolder(root);
    QDir().mkpath(trash);
    // With a count of 1000 the first note is dated 1000 minutes back and the last, 999 minutes
    // later, one minute back, so none lies in the future.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-60LL * count);
    for (int i = 0; i < count; ++i) {
        const QString path
            = trash + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + ".txt";
        writeFile(path,
            QStringLiteral("Closed note number %1\nwith a second line of plain words\n").arg(i));
        // Dated only after writeFile has closed the file, as a later write would renew the
        // modification time. setFileTime needs an open file, and ReadWrite keeps the text where
        // WriteOnly would truncate it.
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite)
            || !file.setFileTime(start.addSecs(60LL * i), QFileDevice::FileModificationTime)) {
            qFatal("cannot date %s", qPrintable(path));
        }
    }
}

} // namespace DataFolders
