#include "store/notearchive.h"

#include "store/foldernames.h"
#include "store/notefile.h"
#include "store/notetext.h"
#include "store/syncnames.h"
#include "text/canonical.h"
#include "text/graphemes.h"
#include "text/whitespace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr qsizetype minimumListedLength = 12;

// The form in which two archived texts compare equal, for listing and erasing alike.
QString comparableText(const QString &text)
{
    return Canonical::composed(Whitespace::trimmedWhitespaceAndNewlines(text));
}

// Files (and links to files) with the extension "txt", hidden ones left out, in name order.
QFileInfoList textFiles(const QString &archiveFolder)
{
    QFileInfoList files = QDir(archiveFolder).entryInfoList(QDir::Files, QDir::Unsorted);
    files.removeIf([](const QFileInfo &info) { return info.suffix() != u"txt"; });
    std::sort(files.begin(), files.end(),
        [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); });
    return files;
}

// At least the listed length in user-perceived characters. Every boundary inside a prefix is one
// of the whole text, so a prefix holding that many settles it without segmenting a long note.
bool isLongEnough(QStringView trimmed)
{
    if (trimmed.size() < minimumListedLength) {
        return false;
    }
    const QStringView prefix = trimmed.first(qMin(trimmed.size(), 8 * minimumListedLength));
    if (Graphemes::count(prefix) >= minimumListedLength) {
        return true;
    }
    return prefix.size() < trimmed.size() && Graphemes::count(trimmed) >= minimumListedLength;
}

}

namespace NoteArchive {

QList<ArchivedNote> archiveList(QList<Entry> entries)
{
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry &a, const Entry &b) { return a.closed > b.closed; });
    QList<ArchivedNote> notes;
    QSet<QString> seen;
    for (const Entry &entry : entries) {
        if (entry.unreadable != ArchivedNote::Unreadable::No) {
            notes.append({ entry.id, {}, entry.closed, {}, entry.unreadable, entry.path });
            continue;
        }
        const QStringView trimmed = Whitespace::trimmedWhitespaceAndNewlines(entry.text);
        if (!isLongEnough(trimmed) || !trimmed.contains(u' ')) {
            continue;
        }
        const QString comparable = comparableText(entry.text);
        if (seen.contains(comparable)) {
            continue;
        }
        seen.insert(comparable);
        notes.append(
            { entry.id, archiveTitle(entry.text), entry.closed, entry.text, {}, entry.path });
    }
    return notes;
}

QString archiveTitle(const QString &text)
{
    return NoteText::title(text, QStringLiteral("Untitled"));
}

QList<ArchivedNote> archivedNotes(const QString &archiveFolder)
{
    return Reader().archivedNotes(archiveFolder);
}

QList<ArchivedNote> Reader::archivedNotes(const QString &archiveFolder)
{
    const QDir folder(archiveFolder);
    // The same files as textFiles lists: not hidden, ".txt", regular (also behind a link).
    std::vector<std::pair<QString, struct stat>> files;
    for (const QByteArray &raw : FolderNames::of(archiveFolder)) {
        const QString name = QFile::decodeName(raw);
        struct stat status { };
        if (name.startsWith(u'.') || !name.endsWith(NoteFile::suffix)
            || (!NoteFile::idFromFileName(name) && !SyncNames::conflictCopyOf(name))
            || ::stat(QFile::encodeName(folder.filePath(name)).constData(), &status) != 0
            || !S_ISREG(status.st_mode)) {
            continue;
        }
        files.emplace_back(name, status);
    }
    std::sort(
        files.begin(), files.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::map<QString, Kept> kept;
    QList<Entry> entries;
    QByteArray scratch;
    for (const auto &[name, status] : files) {
        const DiskFingerprint stamp = DiskFingerprint::stamp(status);
        const auto before = m_files.find(name);
        if (before != m_files.end() && before->second.stamp.sameStamp(stamp)) {
            kept.insert(*before);
        } else {
            const QString path = folder.filePath(name);
            // In UTC: a file's local time costs more to build than reading the file, and the
            // panel turns only the rows in view into local dates.
            const QDateTime closed
                = QDateTime::fromMSecsSinceEpoch(stamp.modifiedNs / 1'000'000, Qt::UTC);
            NoteFile::Contents note = NoteFile::read(path, scratch);
            // A sync tool's copy, set aside when two computers archived the note with other
            // texts, is a closed note of its own.
            const std::optional<QUuid> own = NoteFile::idFromFileName(name);
            const QUuid id = own ? *own : SyncNames::adoptedID(name, scratch);
            std::optional<Entry> entry;
            if (note.status == NoteFile::Status::Text) {
                entry = Entry { id, std::move(note.text), closed, {}, path };
            } else if (note.status == NoteFile::Status::Unreadable
                && note.unreadable != NoteFile::Unreadable::ReadFailed) {
                entry = Entry { id, {}, closed,
                    note.unreadable == NoteFile::Unreadable::TooLarge
                        ? ArchivedNote::Unreadable::TooLarge
                        : ArchivedNote::Unreadable::NotText,
                    path };
            }
            // Kept under the stamp of the file that was read: one changed while it was read
            // differs from it next time.
            kept.insert({ name, { stamp, entry } });
        }
        if (const std::optional<Entry> &entry = kept.at(name).entry) {
            entries.append(*entry);
        }
    }
    m_files = std::move(kept);
    return archiveList(std::move(entries));
}

void deleteFromArchive(const QString &archiveFolder, const ArchivedNote &note)
{
    if (note.unreadable != ArchivedNote::Unreadable::No) {
        // Only a file of this folder, as the listing named it.
        if (QFileInfo(note.path).absolutePath()
            == QDir::cleanPath(QFileInfo(archiveFolder).absoluteFilePath())) {
            QFile::remove(note.path);
        }
        return;
    }
    const QString target = comparableText(note.text);
    for (const QFileInfo &info : textFiles(archiveFolder)) {
        const std::optional<QString> text = NoteFile::readText(info.filePath());
        if (text && comparableText(*text) == target) {
            QFile::remove(info.filePath());
        }
    }
}

}
