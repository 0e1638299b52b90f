#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The temporary copies an atomic write leaves when the process is killed half way
// (AtomicFile::temporaryName of the manifest or of a note file).
namespace StaleTemporaries {

// Removes the regular files of folder that carry our temporary naming and were last changed
// before runStart, or so far after now that the clock must be behind; nothing else is touched.
// names: the folder's (FolderNames::of), which the caller may need for more than this.
void remove(const QString &folder, const QList<QByteArray> &names, const QDateTime &runStart);

} // namespace StaleTemporaries
