#include "store/staletemporaries.h"

#include "store/notefile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace StaleTemporaries {

namespace {

    // QSaveFile's template: the target's name, a dot and six letters or digits. The targets are
    // the manifest and the note files, named by a tab identifier.
    bool isOurTemporary(const QString &name)
    {
        constexpr qsizetype suffixLength = 7;
        if (name.size() <= suffixLength || name.at(name.size() - suffixLength) != u'.') {
            return false;
        }
        const QStringView suffix = QStringView(name).last(suffixLength - 1);
        const bool random = std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
            return c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        });
        const QString target = name.chopped(suffixLength);
        return random
            && (target == u"manifest.json" || NoteFile::idFromFileName(target).has_value());
    }

} // namespace

void remove(const QString &folder, const QDateTime &before)
{
    const QDir dir(folder);
    const QFileInfoList entries
        = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (isOurTemporary(entry.fileName()) && entry.lastModified() < before) {
            QFile::remove(entry.filePath());
        }
    }
}

} // namespace StaleTemporaries
