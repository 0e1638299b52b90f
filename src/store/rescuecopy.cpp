/*
 * Writes unsaved notes to one text file in the first private folder that takes it, and lets later
 * runs find, parse, mark and delete such files. The text layout joins the two halves:
 * dataDirectoryOf() cuts the folder out of the first line contents() builds, and read() splits on
 * its ===== lines, so they must change together. A .seen file beside a copy is the only record
 * that it was dealt with.
 */
#include "store/rescuecopy.h"

#include "store/atomicfile.h"
#include "store/foldernames.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RescueCopy {

namespace {

    const QString filePrefix = QStringLiteral("rescue-");
    const QString fileSuffix = QStringLiteral(".txt");
    const QString seenSuffix = QStringLiteral(".seen");
    // Both written and matched: with other wording, dataDirectoryOf() finds no owner in copies
    // already on disk and existing() skips them.
    const QString headerStart = QStringLiteral("Tovanel could not save these notes to ");

    // The regular files of folder named rescue-*.txt (in any case, as a name filter would match
    // them), and with marks their .seen marks too. Listed without a name filter, which would
    // build a regular expression at every start.
    QFileInfoList rescueFiles(const QString &folder, bool withMarks, bool followLinks)
    {
        QFileInfoList files;
        const QDir dir(folder);
        for (const QByteArray &raw : FolderNames::of(folder)) {
            const QString name = QFile::decodeName(raw);
            const bool mark
                = withMarks && name.endsWith(fileSuffix + seenSuffix, Qt::CaseInsensitive);
            // The shortest names that pass are "rescue-.txt" with 7 + 4 = 11 characters and, as a
            // mark, "rescue-.txt.seen" with 16.
            const qsizetype suffixLength = fileSuffix.size() + (mark ? seenSuffix.size() : 0);
            if (name.size() < filePrefix.size() + suffixLength
                || !name.startsWith(filePrefix, Qt::CaseInsensitive)
                || !(mark || name.endsWith(fileSuffix, Qt::CaseInsensitive))) {
                continue;
            }
            const QFileInfo file(dir.filePath(name));
            // isFile() looks through a link to its target, so links need the separate isSymLink()
            // test when they are unwanted.
            if (file.isFile() && (followLinks || !file.isSymLink())) {
                files.append(file);
            }
        }
        return files;
    }

    // Two spellings of one folder compare equal (a trailing slash, a link on the way).
    QString sameFolderForm(const QString &folder)
    {
        // The canonical path is empty for a folder that does not exist, so a missing data folder
        // is compared by its cleaned absolute spelling.
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(QDir::current().absoluteFilePath(folder))
                                   : canonical;
    }

    QString userName()
    {
        // The effective user is also the one isPrivateFolder() demands as owner. Without a passwd
        // entry the number serves, as in "tovanel-1000".
        const passwd *entry = ::getpwuid(::geteuid());
        return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(::geteuid());
    }

    // The device of path, or of the nearest folder above it that exists.
    dev_t deviceOf(QString path)
    {
        struct stat info { };
        while (::stat(QFile::encodeName(path).constData(), &info) != 0) {
            const QString parent = QFileInfo(path).path();
            // The root is its own parent, so the walk ends there instead of looping.
            if (parent == path) {
                return 0;
            }
            path = parent;
        }
        return info.st_dev;
    }

    // Created 0700 when missing; usable only when it is a folder of ours that nobody else may
    // enter (/var/tmp and /tmp are open to every user, who could take the name first).
    bool isPrivateFolder(const QString &folder)
    {
        const QByteArray path = QFile::encodeName(folder);
        // Only the parents are made here; the last folder is left to mkdir() so that it starts as
        // 0700. That call fails when the folder exists, so its result is not used and the checks
        // below decide.
        QDir().mkpath(QFileInfo(folder).path());
        ::mkdir(path.constData(), 0700);
        struct stat info { };
        // lstat() judges a link itself, so a link to a folder fails S_ISDIR. Any group or other
        // bit also disqualifies: 0700 passes, 0750 does not.
        return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode)
            && info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    }

    QByteArray contents(
        const QString &dataDirectory, const QList<Note> &notes, const QString &reason)
    {
        QString text = headerStart
            + QStringLiteral("%1 (%2) on %3.\n")
                  .arg(dataDirectory, reason, QDateTime::currentDateTime().toString(Qt::ISODate));
        for (const Note &note : notes) {
            // One arg() call fills all three places in a single pass, so a "%1" inside a title or
            // text stays as typed.
            text += QStringLiteral("\n===== %1 (%2) =====\n%3\n")
                        .arg(note.title, note.id.toString(QUuid::WithoutBraces).toUpper(),
                            note.text);
        }
        return text.toUtf8();
    }

    // A second rescue within the same second must not replace the first.
    QString freePath(const QString &folder, const QString &stem)
    {
        QString path = folder + u'/' + stem + QStringLiteral(".txt");
        // Names run stem.txt, stem-2.txt, stem-3.txt, all of which rescueFiles() still recognises.
        for (int copy = 2; QFileInfo::exists(path); ++copy) {
            path = folder + u'/' + stem + u'-' + QString::number(copy) + QStringLiteral(".txt");
        }
        return path;
    }

} // namespace

QStringList candidateFolders(const QString &dataDirectory)
{
    QStringList folders;
    const QString chosen = qEnvironmentVariable("TOVANEL_RESCUE_DIR");
    if (!chosen.isEmpty()) {
        folders.append(QDir::current().absoluteFilePath(chosen));
    } else {
        const QString user = userName();
        folders = { QStringLiteral("/var/tmp/tovanel-") + user,
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                + QStringLiteral("/Tovanel/rescue"),
            QDir::tempPath() + QStringLiteral("/tovanel-") + user };
        const dev_t dataDevice = deviceOf(dataDirectory);
        // Stable, so the order of preference holds within each group: with only the cache on the
        // data folder's device, the result is /var/tmp, the temporary folder, then the cache.
        std::stable_partition(folders.begin(), folders.end(),
            [dataDevice](const QString &folder) { return deviceOf(folder) != dataDevice; });
    }
    // Appended after the partition, so it stays last whatever device it is on.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        folders.append(runtime + QStringLiteral("/tovanel-rescue"));
    }
    return folders;
}

std::optional<QString> write(const QStringList &folders, const QString &dataDirectory,
    const QList<Note> &notes, const QString &reason)
{
    const QByteArray bytes = contents(dataDirectory, notes, reason);
    const QString stem
        = QStringLiteral("rescue-%1-%2")
              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))
              .arg(QCoreApplication::applicationPid());
    for (const QString &folder : folders) {
        if (!isPrivateFolder(folder)) {
            continue;
        }
        const QString path = freePath(folder, stem);
        // A false result means the file was written; otherwise the next folder gets its turn with
        // the same bytes.
        if (!AtomicFile::write(path, bytes)) {
            return path;
        }
    }
    return std::nullopt;
}

std::optional<QString> dataDirectoryOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QString first = QString::fromUtf8(file.readLine(64 * 1024)).trimmed();
    // "… to <folder> (<reason>) on <date>.": the reason is the system's words, without " (".
    const qsizetype reason = first.lastIndexOf(QLatin1String(" ("));
    // A missing " (" gives -1, which the length comparison rejects too.
    if (!first.startsWith(headerStart) || reason < headerStart.size()) {
        return std::nullopt;
    }
    // The last " (" is the cut, so a folder may contain one itself: for "/data/notes (old)" the
    // prefix ends at 38 and the reason starts at 55, which gives its 17 characters.
    return first.mid(headerStart.size(), reason - headerStart.size());
}

QStringList existing(const QStringList &folders, const QString &dataDirectory)
{
    const QString ours = sameFolderForm(dataDirectory);
    QFileInfoList files;
    for (const QString &folder : folders) {
        for (const QFileInfo &file : rescueFiles(folder, false, true)) {
            const std::optional<QString> owner = dataDirectoryOf(file.filePath());
            // Files without a recognisable first line have no owner and are passed over.
            if (owner && sameFolderForm(*owner) == ours
                && !QFileInfo::exists(file.filePath() + seenSuffix)) {
                files.append(file);
            }
        }
    }
    std::sort(files.begin(), files.end(),
        [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    QStringList paths;
    for (const QFileInfo &file : files) {
        paths.append(file.filePath());
    }
    return paths;
}

QList<Note> read(const QString &path)
{
    QFile file(path);
    // An unreadable file and one without notes both give an empty list.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString text = QString::fromUtf8(file.readAll());
    // Each note follows a line "===== <title> (<ID>) =====" and ends in the line feed written
    // after it.
    static const QRegularExpression header(QStringLiteral(
        "\\n===== (.*) \\(([0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-"
        "[0-9A-Fa-f]{12})\\) =====\\n"));
    QList<Note> notes;
    QRegularExpressionMatch match = header.match(text);
    while (match.hasMatch()) {
        const QRegularExpressionMatch next = header.match(text, match.capturedEnd());
        const qsizetype end = next.hasMatch() ? next.capturedStart() : text.size();
        // For "hi" the text between two headers is "hi" and one line feed, because the next match
        // begins with the blank line's own. Removing just one keeps line feeds that belong to the
        // note.
        QString body = text.mid(match.capturedEnd(), end - match.capturedEnd());
        if (body.endsWith(u'\n')) {
            body.chop(1);
        }
        notes.append({ QUuid::fromString(match.captured(2)), match.captured(1), body });
        match = next;
    }
    return notes;
}

void markSeen(const QString &path)
{
    // Opening for writing creates the empty file, and its existence is all existing() tests. If
    // that fails, the copy goes on being listed.
    QFile marker(path + seenSuffix);
    (void)marker.open(QIODevice::WriteOnly);
}

void removeOlderThan(const QStringList &folders, const QDateTime &before)
{
    for (const QString &folder : folders) {
        // Marks are included and links left alone; each file is judged by its own modification
        // time.
        for (const QFileInfo &file : rescueFiles(folder, true, false)) {
            if (file.lastModified() < before) {
                QFile::remove(file.filePath());
            }
        }
    }
}

} // namespace RescueCopy
