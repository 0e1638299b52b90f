#pragma once

#include "store/diskfingerprint.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

// Whole-file replacement that a reader, a crash or a full disk never sees half done.
namespace AtomicFile {

enum class FolderSync {
    Now,
    // The caller syncs the folder itself (syncFolder) once after a batch of writes into it.
    Deferred,
};

// A replacement that must not go over someone else's write: path is replaced only while it still
// has the stamp the caller checked (DiskFingerprint::sameStamp), looked at again just before the
// rename. Otherwise nothing is replaced, the write reports no failure and overtaken is set.
struct Unless {
    DiskFingerprint checked;
    bool overtaken = false;
};

// Writes bytes to a temporary file beside path (temporaryName), syncs it, renames it over path
// and syncs the folder. Returns the reason on failure, in the system's words ("No space left on
// device"), leaving any previous file untouched. Only an absent path or a regular file (also behind
// links, which stay) is replaced. written, when given, gets the new file's fingerprint, taken
// before it is put in place, so it is the file this call wrote even if someone replaces it right
// after.
[[nodiscard]] std::optional<QString> write(const QString &path, QByteArrayView bytes,
    FolderSync folderSync = FolderSync::Now, DiskFingerprint *written = nullptr,
    Unless *changedSince = nullptr);

// The file's bytes a part at a time, nothing once all were handed out: a long note is written
// without its whole encoding in memory at once.
using Chunks = std::function<std::optional<QByteArray>()>;
// The same write, of the bytes chunks hands out in turn.
[[nodiscard]] std::optional<QString> write(const QString &path, const Chunks &chunks,
    FolderSync folderSync = FolderSync::Now, DiskFingerprint *written = nullptr,
    Unless *changedSince = nullptr);

// The temporary copy a write of fileName makes: ".<fileName>.tovanel-<6 letters or digits>", a
// name no one else's file has, so a process killed half way leaves what is plainly ours.
[[nodiscard]] QString temporaryName(const QString &fileName);
// The file name whose temporary copy name is, if it is one.
[[nodiscard]] std::optional<QString> temporaryTarget(QStringView name);

// Makes the renames into folder durable. The files are already in place, so a folder that cannot
// be synced is no reason to call their writes failed, and nothing is reported.
void syncFolder(const QString &folder);

} // namespace AtomicFile
