#pragma once

#include <QString>

// Data folders as a long-used Tovanel leaves them.
namespace DataFolders {

// count tabs of a short note each, with their manifest.
void writeTabs(const QString &root, int count);
// count closed notes in the archive, each closed a minute before the next.
void writeArchive(const QString &root, int count);

} // namespace DataFolders
