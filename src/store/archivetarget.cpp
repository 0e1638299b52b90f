/*
 * Picks an archive path by looking at what already lies under the note's own name; it writes
 * nothing itself.
 */
#include "store/archivetarget.h"

#include "store/boundedfile.h"
#include "store/notefile.h"

#include <QFileInfo>

namespace ArchiveTarget {

QString pathFor(const QString &archiveFolder, const QUuid &id, const QByteArray &bytes)
{
    const QString own = archiveFolder + u'/' + NoteFile::fileName(id);
    // exists() follows links and is false for a dangling one, so the link itself is checked too.
    if (!QFileInfo::exists(own) && !QFileInfo(own).isSymLink()) {
        return own;
    }
    QByteArray existing;
    // With the note's size as the limit, a longer file is refused unread.
    if (BoundedFile::read(own, bytes.size(), existing) == BoundedFile::Outcome::Read
        && existing == bytes) {
        return own;
    }
    return archiveFolder + u'/' + NoteFile::fileName(QUuid::createUuid());
}

} // namespace ArchiveTarget
