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
QFileInfoList textFiles(const QString &trashFolder)
{
    QFileInfoList files = QDir(trashFolder).entryInfoList(QDir::Files, QDir::Unsorted);
    files.removeIf([](const QFileInfo &info) { return info.suffix() != u"txt"; });
    std::sort(files.begin(), files.end(),
        [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); });
    return files;
}

QDateTime closingTime(const QFileInfo &info)
{
    const QDateTime modified = info.lastModified();
    return modified.isValid() ? modified : QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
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
        if (Graphemes::count(trimmed) < minimumListedLength || !trimmed.contains(u' ')) {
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

QList<ArchivedNote> archivedNotes(const QString &trashFolder)
{
    QList<Entry> entries;
    for (const QFileInfo &info : textFiles(trashFolder)) {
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

void deleteFromArchive(const QString &trashFolder, const ArchivedNote &note)
{
    const QString target = comparableText(note.text);
    for (const QFileInfo &info : textFiles(trashFolder)) {
        const std::optional<QString> text = NoteFile::readText(info.filePath());
        if (text && comparableText(*text) == target) {
            QFile::remove(info.filePath());
        }
    }
}

}
