#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The names in a folder, as the file system spells them, in one pass without a look at each
// file (no stat, no filter): a notes folder of thousands is listed once at a start.
namespace FolderNames {

// Every name but "." and ".."; none when the folder cannot be read.
[[nodiscard]] QList<QByteArray> of(const QString &folder);

} // namespace FolderNames
