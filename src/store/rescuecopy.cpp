#include "store/rescuecopy.h"

#include "store/atomicfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RescueCopy {

namespace {

    const QString filePattern = QStringLiteral("rescue-*.txt");

    QString userName()
    {
        const passwd *entry = ::getpwuid(::geteuid());
        return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(::geteuid());
    }

    // The device of path, or of the nearest folder above it that exists.
    dev_t deviceOf(QString path)
    {
        struct stat info { };
        while (::stat(QFile::encodeName(path).constData(), &info) != 0) {
            const QString parent = QFileInfo(path).path();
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
        QDir().mkpath(QFileInfo(folder).path());
        ::mkdir(path.constData(), 0700);
        struct stat info { };
        return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode)
            && info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    }

    QByteArray contents(
        const QString &dataDirectory, const QList<Note> &notes, const QString &reason)
    {
        QString text
            = QStringLiteral("Tovanel could not save these notes to %1 (%2) on %3.\n")
                  .arg(dataDirectory, reason, QDateTime::currentDateTime().toString(Qt::ISODate));
        for (const Note &note : notes) {
            text += QStringLiteral("\n===== %1 (%2) =====\n%3\n")
                        .arg(note.title, note.id.toString(QUuid::WithoutBraces).toUpper(),
                            note.text);
        }
        return text.toUtf8();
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
        std::stable_partition(folders.begin(), folders.end(),
            [dataDevice](const QString &folder) { return deviceOf(folder) != dataDevice; });
    }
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
    const QString name
        = QStringLiteral("rescue-%1-%2.txt")
              .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))
              .arg(QCoreApplication::applicationPid());
    for (const QString &folder : folders) {
        if (!isPrivateFolder(folder)) {
            continue;
        }
        const QString path = folder + u'/' + name;
        if (!AtomicFile::write(path, bytes)) {
            return path;
        }
    }
    return std::nullopt;
}

QStringList existing(const QStringList &folders)
{
    QFileInfoList files;
    for (const QString &folder : folders) {
        files += QDir(folder).entryInfoList({ filePattern }, QDir::Files);
    }
    std::sort(files.begin(), files.end(),
        [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    QStringList paths;
    for (const QFileInfo &file : files) {
        paths.append(file.filePath());
    }
    return paths;
}

} // namespace RescueCopy
