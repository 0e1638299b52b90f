/*
 * Gives the Qt side its instance address by converting paths to bytes and back around the
 * InstancePaths functions. Unlike existingRuntimeDirectory(), privateRuntimeDirectory() may create
 * the fallback folder and tighten its mode.
 */
#include "platform/instanceaddress.h"

#include "launcher/instancepaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isPrivateDirectory(const QString &path)
{
    return InstancePaths::isPrivateDirectory(QFile::encodeName(path).toStdString());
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
    // Only the parent is made here, so that mkdir() below creates the last folder with mode 0700
    // from the start.
    QDir().mkpath(QFileInfo(fallback).path());
    const QByteArray path = QFile::encodeName(fallback);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        return std::nullopt;
    }
    // An existing folder may have a wider mode. It is changed only if it is a real directory of
    // this user; lstat() keeps chmod() from being applied through a link.
    struct stat info { };
    if (::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid()) {
        ::chmod(path.constData(), 0700);
    }
    // The result of chmod() is not looked at, so this check decides whether the folder is used.
    if (!isPrivateDirectory(fallback)) {
        return std::nullopt;
    }
    return fallback;
}

QString canonicalDataDirectory(const QString &dataDirectory)
{
    return QFile::decodeName(QByteArray::fromStdString(
        InstancePaths::canonicalDataDirectory(QFile::encodeName(dataDirectory).toStdString())));
}

std::optional<InstanceAddress> instanceAddress(const QString &dataDirectory)
{
    const std::optional<QString> runtime = privateRuntimeDirectory();
    if (!runtime) {
        return std::nullopt;
    }
    // Socket and lock share one base, so they differ only in their suffix.
    const QString base = QFile::decodeName(QByteArray::fromStdString(InstancePaths::instanceBase(
        QFile::encodeName(*runtime).toStdString(), QFile::encodeName(dataDirectory).toStdString())));
    return InstanceAddress { base + QStringLiteral(".socket"), base + QStringLiteral(".lock") };
}
