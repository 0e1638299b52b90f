/*
 * Builds the command from the executable's path, using the bare name only if both paths lead to
 * the same file once symlinks are resolved.
 */
#include "platform/togglecommand.h"

#include "platform/commandpath.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QString shellQuoted(const QString &argument)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+:@%,=-]+$"));
    if (plain.match(argument).hasMatch()) {
        return argument;
    }
    QString quoted = argument;
    // Nothing can be escaped inside single quotes, so each quote closes them, adds an escaped one
    // and reopens them: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

QString toggleCommand()
{
    return toggleCommand(commandPath(),
        QStandardPaths::findExecutable(QStringLiteral("tovanel")));
}

QString toggleCommand(const QString &executable, const QString &onPath)
{
    const QString canonical = QFileInfo(executable).canonicalFilePath();
    // A missing file has an empty canonical path; unchecked, two missing files would count as the
    // same.
    const bool foundOnPath = !canonical.isEmpty() && !onPath.isEmpty()
        && QFileInfo(onPath).canonicalFilePath() == canonical;
    const QString program = foundOnPath ? QStringLiteral("tovanel") : shellQuoted(executable);
    return program + QStringLiteral(" --toggle");
}
