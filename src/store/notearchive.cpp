#include "store/notearchive.h"

#include "store/notefile.h"
#include "store/notetext.h"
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

// In UTC: a file's local time costs more to build than reading the file, and the panel turns
// only the rows in view into local dates.
QDateTime closingTime(const QFileInfo &info)
{
    struct stat status { };
    if (::stat(QFile::encodeName(info.filePath()).constData(), &status) != 0) {
        return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    }
    return QDateTime::fromMSecsSinceEpoch(
        qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000, Qt::UTC);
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
    QList<Entry> entries;
    QByteArray scratch;
    for (const QFileInfo &info : textFiles(archiveFolder)) {
        const std::optional<QUuid> id = NoteFile::idFromFileName(info.fileName());
        if (!id) {
            continue;
        }
        NoteFile::Contents note = NoteFile::read(info.filePath(), scratch);
        if (note.status == NoteFile::Status::Text) {
            entries.append({ *id, std::move(note.text), closingTime(info), {}, info.filePath() });
        } else if (note.status == NoteFile::Status::Unreadable
            && note.unreadable != NoteFile::Unreadable::ReadFailed) {
            entries.append({ *id, {}, closingTime(info),
                note.unreadable == NoteFile::Unreadable::TooLarge
                    ? ArchivedNote::Unreadable::TooLarge
                    : ArchivedNote::Unreadable::NotText,
                info.filePath() });
        }
    }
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
