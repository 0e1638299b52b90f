#include "store/staletemporaries.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace StaleTemporaries {

void remove(const QString &folder, const QDateTime &before)
{
    // QSaveFile's template: the target's name, a dot and six letters or digits.
    static const QRegularExpression ours(QStringLiteral(
        "^(manifest\\.json|[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-"
        "[0-9A-Fa-f]{12}\\.txt)\\.[A-Za-z0-9]{6}$"));
    const QDir dir(folder);
    const QFileInfoList entries
        = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (ours.match(entry.fileName()).hasMatch() && entry.lastModified() < before) {
            QFile::remove(entry.filePath());
        }
    }
}

} // namespace StaleTemporaries
