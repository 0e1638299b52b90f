/*
 * Derives the socket and lock paths of a data directory from the environment and the file system
 * as they are at the call; nothing is cached. instanceAddress joins a private folder from
 * privateRuntimeDirectory with a hash of the path from canonicalDataDirectory. Without such a
 * folder there is no address at all, and callers have to handle the empty result.
 */
#include "platform/instanceaddress.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Uses lstat, not stat, so a symbolic link at the path fails the directory test even when its
// target would pass.
bool isPrivateDirectory(const QString &path)
{
    struct stat info { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

std::optional<QString> privateRuntimeDirectory()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateDirectory(runtime)) {
        return runtime;
    }
    // Not the shared temporary folder, where anyone can take the name first: the user's own cache.
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/Tovanel/runtime");
    // Creates the parents only. The last folder is left to mkdir, so it has mode 0700 from its
    // first moment.
    QDir().mkpath(QFileInfo(fallback).path());
    const QByteArray path = QFile::encodeName(fallback);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        return std::nullopt;
    }
    struct stat info { };
    // Tightens a folder that existed with a looser mode. The result of chmod is not looked at,
    // because the check below reads the mode again.
    if (::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid()) {
        ::chmod(path.constData(), 0700);
    }
    if (!isPrivateDirectory(fallback)) {
        return std::nullopt;
    }
    return fallback;
}

QString canonicalDataDirectory(const QString &dataDirectory)
{
    QString existing = QDir::cleanPath(QDir::current().absoluteFilePath(dataDirectory));
    QString missingPart;
    // Moves missing trailing names into missingPart until something exists. With /home/u/link
    // pointing to /srv/x and nothing below it, /home/u/link/new/data leaves existing at
    // /home/u/link and missingPart at /new/data, which gives /srv/x/new/data.
    while (!QFileInfo::exists(existing) && existing != QDir::rootPath()) {
        const QFileInfo info(existing);
        missingPart = QLatin1Char('/') + info.fileName() + missingPart;
        existing = info.path();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + missingPart);
}

std::optional<InstanceAddress> instanceAddress(const QString &dataDirectory)
{
    const std::optional<QString> runtime = privateRuntimeDirectory();
    if (!runtime) {
        return std::nullopt;
    }
    // Sixteen hex digits, 64 bits of the digest, keep the name at a fixed length however long the
    // data path is; a socket address has little room.
    const QByteArray key = QCryptographicHash::hash(
        QFile::encodeName(canonicalDataDirectory(dataDirectory)), QCryptographicHash::Sha256)
                               .toHex()
                               .left(16);
    const QString base = *runtime + QStringLiteral("/tovanel-") + QString::fromLatin1(key);
    return InstanceAddress { base + QStringLiteral(".socket"), base + QStringLiteral(".lock") };
}
