#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>

// Where a closed note's text goes in the archive folder: an archive file is never replaced by a
// different text (a tab that came back after a crash keeps its identifier, and so its name).
namespace ArchiveTarget {

// The note's own name when that is free or already holds exactly these bytes, else a fresh one.
[[nodiscard]] QString pathFor(
    const QString &archiveFolder, const QUuid &id, const QByteArray &bytes);

} // namespace ArchiveTarget
