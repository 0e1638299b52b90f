#pragma once

#include <QByteArrayView>
#include <QString>
#include <QUuid>

#include <optional>

// What the names in a data folder that others write too (a sync tool, an editor) stand for.
namespace SyncNames {

// Nothing the notes depend on: a sync tool's temporaries (".syncthing.*.tmp", "~syncthing~*.tmp",
// "*.part", ".~lock*"), its own files (".stfolder", ".stignore", ".stversions"), and everything
// that is no note or manifest, Tovanel's own temporaries included.
[[nodiscard]] bool isIgnored(const QString &fileName);

// A copy a sync tool set aside beside a note ("<id>.sync-conflict-20270102-225217-ABCDEF7.txt",
// "<id> (conflicted copy 2027-01-02).txt"): the note it belongs to, or nothing.
[[nodiscard]] std::optional<QUuid> conflictCopyOf(const QString &fileName);

// The identifier a conflict copy is adopted under: derived from its name and bytes, so every
// computer that receives the same copy makes one and the same tab of it, and two copies that a
// sync tool gave one name on two computers (it then keeps one of them only) make two.
[[nodiscard]] QUuid adoptedID(const QString &conflictCopyName, QByteArrayView bytes);

// A copy of manifest.json a sync tool set aside ("manifest.sync-conflict-….json").
[[nodiscard]] bool isManifestConflictCopy(const QString &fileName);

} // namespace SyncNames
