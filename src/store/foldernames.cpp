/*
 * Lists a folder's entry names as raw bytes, in the order readdir returns them, unsorted.
 */
#include "store/foldernames.h"

#include <QFile>

#include <dirent.h>

namespace FolderNames {

QList<QByteArray> of(const QString &folder)
{
    QList<QByteArray> names;
    DIR *entries = ::opendir(QFile::encodeName(folder).constData());
    if (!entries) {
        return names;
    }
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArrayView name(entry->d_name);
        if (name != "." && name != "..") {
            // The name is copied out because the next readdir may overwrite the entry.
            names.append(name.toByteArray());
        }
    }
    ::closedir(entries);
    return names;
}

} // namespace FolderNames
