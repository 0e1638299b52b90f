/*
 * Chooses between two paths: the launcher, if this program's folder ends as expected and the
 * launcher is executable, else the running program itself.
 */
#include "platform/commandpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString commandPath()
{
    const QString folder = QCoreApplication::applicationDirPath();
    if (folder.endsWith(QLatin1StringView("/" TOVANEL_PROGRAM_DIR))) {
        const QString launcher
            = QDir::cleanPath(folder + QLatin1StringView("/" TOVANEL_LAUNCHER_FROM_PROGRAM));
        if (QFileInfo(launcher).isExecutable()) {
            return launcher;
        }
    }
    return QCoreApplication::applicationFilePath();
}
