#pragma once

#include "store/diskfingerprint.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// Whole-file replacement that a reader, a crash or a full disk never sees half done.
namespace AtomicFile {

enum class FolderSync {
    Now,
    // The caller syncs the folder itself (syncFolder) once after a batch of writes into it.
    Deferred,
};

// Writes bytes to a temporary file beside path, syncs it, renames it over path and syncs the
// folder. Returns the reason on failure, in the system's words ("No space left on device"), leaving
// any previous file untouched. Only an absent path or a regular file (also behind links, which
// stay) is replaced. written, when given, gets the new file's fingerprint, taken before it is put
// in place, so it is the file this call wrote even if someone replaces it right after.
[[nodiscard]] std::optional<QString> write(const QString &path, QByteArrayView bytes,
    FolderSync folderSync = FolderSync::Now, DiskFingerprint *written = nullptr);

// Makes the renames into folder durable. The files are already in place, so a folder that cannot
// be synced is no reason to call their writes failed, and nothing is reported.
void syncFolder(const QString &folder);

} // namespace AtomicFile
