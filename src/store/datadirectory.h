#pragma once

#include <QString>
#include <QUuid>

// Where the store's files live inside a data directory.
namespace DataDirectory {

// TOVANEL_DATA_DIR when set and not empty (relative to the working directory, no tilde
// expansion), else "Tovanel" in the user's data folder (~/.local/share/Tovanel).
[[nodiscard]] QString resolve();

[[nodiscard]] QString manifestPath(const QString &root);
// Where a manifest that could not be read is kept before a fresh one replaces it: number 1 is
// manifest.json.bak, later ones manifest.json.bak.2, .3 and so on.
[[nodiscard]] QString damagedManifestPath(const QString &root, int number = 1);
// Where earlier versions kept their lock, rewritten at every start; removed once free.
[[nodiscard]] QString legacyLockPath(const QString &root);
[[nodiscard]] QString notesFolder(const QString &root);
// The closed notes; the folder is named "trash" on disk.
[[nodiscard]] QString archiveFolder(const QString &root);
[[nodiscard]] QString notePath(const QString &root, const QUuid &id);
[[nodiscard]] QString archivePath(const QString &root, const QUuid &id);
// Why this process may not make and replace note files in the data directory's notes/, in the
// system's words ("Read-only file system"): a read-only mount, a folder of another user or one
// flagged immutable, or no notes/ at all. Empty when it may. Asks the kernel only; nothing is
// written.
[[nodiscard]] QString unwritableReason(const QString &root);

} // namespace DataDirectory
