#pragma once

#include "store/diskfingerprint.h"
#include "store/notefile.h"
#include "store/storecontents.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <map>

// Builds the store's contents from a data directory, in the first way that applies: the current
// manifest layout; the older layout, migrated; or a fresh start. Note files with text that the
// manifest does not list (a tab added on another computer, a manifest that could not be written)
// join as tabs at the end, newest first, so no note drops out of sight; without a manifest they
// are the tabs, and a fresh start has eight empty tabs only when there are none. A manifest that
// exists but cannot be read in either layout is kept as manifest.json.bak (or .bak.2, .bak.3, …: no
// backup is replaced).
namespace NoteLoader {

struct Loaded {
    // The texts of the tabs a manifest lists stay in their files (unreadTexts), to be read when
    // first asked for: a start with thousands of tabs shows its window before it has read them.
    StoreContents contents;
    // The manifest that lists them (contents.manifest()): what the writer's merges start from.
    Manifest manifest;
    // Note files no tab lists that hold no note (not UTF-8, or too large): to be set aside into
    // the archive, where the user sees them.
    QStringList noTextOrphans;
    // What each note file read here held as it was read: the notes no tab listed, taken in.
    std::map<QUuid, DiskFingerprint> seen;
    // The tabs whose note file was made in another format than this program's own.
    std::map<QUuid, NoteFile::Format> formats;
    // The manifest on disk is missing, damaged, in the older layout or without some of the tabs,
    // and must be written now.
    bool manifestOutdated = false;
};

// The names in the notes folder (FolderNames::of), listed just before; asked for only once the
// manifest is decoded, so the listing may go on meanwhile on another thread.
using NoteNames = std::function<const QList<QByteArray> &()>;
[[nodiscard]] Loaded load(const QString &root, const NoteNames &noteNames);
// The same with the names at hand.
[[nodiscard]] Loaded load(const QString &root, const QList<QByteArray> &noteNames);

} // namespace NoteLoader
