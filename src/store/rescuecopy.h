#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// Where the notes go when the run must end while they cannot be saved (SIGTERM, logout, --quit,
// or the user's "quit anyway"): one plain text file, in a private folder on another filesystem
// than the data folder that survives a logout and a reboot where there is one. The next start
// points at it; what to do with it is the user's choice.
namespace RescueCopy {

struct Note {
    QUuid id;
    QString title;
    QString text;
};

// In the order they are tried: /var/tmp/tovanel-<user>, the cache's Tovanel/rescue and
// <tmp>/tovanel-<user>, those on another filesystem than the data folder first, then the runtime
// folder, which is cleared at logout. TOVANEL_RESCUE_DIR, when set and not empty, stands in for
// the first three (tests keep their rescue copies to themselves with it).
[[nodiscard]] QStringList candidateFolders(const QString &dataDirectory);

// Writes the notes into a new file "rescue-<date>-<time>-<pid>.txt" in the first folder that is
// this user's alone (created 0700 when missing) and takes the whole file. Its path, or nothing.
[[nodiscard]] std::optional<QString> write(const QStringList &folders, const QString &dataDirectory,
    const QList<Note> &notes, const QString &reason);

// The rescue files earlier runs on dataDirectory left in those folders that the user has not
// seen to yet, newest first. Another data folder's are its own Tovanel's to announce.
[[nodiscard]] QStringList existing(const QStringList &folders, const QString &dataDirectory);
// The data folder a rescue file was written for, as its first line names it.
[[nodiscard]] std::optional<QString> dataDirectoryOf(const QString &path);
// The notes a rescue file holds, in its order.
[[nodiscard]] QList<Note> read(const QString &path);
// The user has seen to the rescue file: it is announced no more (a "<file>.seen" marker beside
// it; the file itself stays where the notice said it is).
void markSeen(const QString &path);
// Removes the rescue files and markers in those folders last changed before the given time.
void removeOlderThan(const QStringList &folders, const QDateTime &before);

} // namespace RescueCopy
