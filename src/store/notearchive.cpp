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
        const QStringView trimmed = Whitespace::trimmedWhitespaceAndNewlines(entry.text);
        if (!isLongEnough(trimmed) || !trimmed.contains(u' ')) {
            continue;
        }
        const QString comparable = comparableText(entry.text);
        if (seen.contains(comparable)) {
            continue;
        }
        seen.insert(comparable);
        notes.append({ entry.id, archiveTitle(entry.text), entry.closed, entry.text });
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
    for (const QFileInfo &info : textFiles(archiveFolder)) {
        const std::optional<QUuid> id = NoteFile::idFromFileName(info.fileName());
        if (!id) {
            continue;
        }
        if (std::optional<QString> text = NoteFile::readText(info.filePath())) {
            entries.append({ *id, std::move(*text), closingTime(info) });
        }
    }
    return archiveList(std::move(entries));
}

void deleteFromArchive(const QString &archiveFolder, const ArchivedNote &note)
{
    const QString target = comparableText(note.text);
    for (const QFileInfo &info : textFiles(archiveFolder)) {
        const std::optional<QString> text = NoteFile::readText(info.filePath());
        if (text && comparableText(*text) == target) {
            QFile::remove(info.filePath());
        }
    }
}

}
