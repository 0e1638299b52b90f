#pragma once

#include "store/archivednote.h"
#include "store/diskfingerprint.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <map>
#include <optional>

// The archive of closed notes: the files of the archive folder, listed anew on every call.
// Two notes are the same when their texts, trimmed of whitespace and newlines, are canonically
// equivalent; the list shows each such text once and erasing removes every copy.
namespace NoteArchive {

// One archive file as read from the folder.
struct Entry {
    QUuid id;
    QString text;
    QDateTime closed;
    ArchivedNote::Unreadable unreadable = ArchivedNote::Unreadable::No;
    QString path;
};

// Newest first (a stable sort, so equal times keep their order), without notes shorter than
// 12 user-perceived characters or without a space, and without older copies of a listed text.
// Unreadable entries are all listed.
QList<ArchivedNote> archiveList(QList<Entry> entries);

QString archiveTitle(const QString &text);

// The listed notes of the folder: files named by a tab identifier + ".txt" holding UTF-8, and a
// sync tool's copies of them (each under SyncNames::adoptedID), taken in file-name order, and
// those that hold no text to show (not UTF-8, or too large) as unreadable entries, whatever their
// size or content. A folder that cannot be listed lists nothing.
QList<ArchivedNote> archivedNotes(const QString &archiveFolder);

// The same list, read again and again: what each file held is kept from one call to the next,
// and only a file whose stamp (size, time, inode: DiskFingerprint) changed since is read anew,
// so opening an archive of a thousand notes reads no file that nothing touched.
class Reader {
public:
    [[nodiscard]] QList<ArchivedNote> archivedNotes(const QString &archiveFolder);

private:
    struct Kept {
        DiskFingerprint stamp;
        // Nothing for a file that lists no entry (one that merely failed to read).
        std::optional<Entry> entry;
    };
    std::map<QString, Kept> m_files;
};

// Deletes every ".txt" file of the folder whose text is the same as note's, whatever its name;
// an unreadable entry's own file only. A symbolic link is removed as a link. Failures are
// ignored.
void deleteFromArchive(const QString &archiveFolder, const ArchivedNote &note);

}
