#pragma once

#include "store/diskfingerprint.h"
#include "store/notefile.h"
#include "store/storecontents.h"

#include <QStringList>
#include <QUuid>

#include <map>
#include <set>

// Builds the store's contents from a data directory, in the first way that applies: the current
// manifest layout; the older layout, migrated; or a fresh start. Note files with text that the
// manifest does not list (a tab added on another computer, a manifest that could not be written)
// join as tabs at the end, newest first, so no note drops out of sight; without a manifest they
// are the tabs, and a fresh start has eight empty tabs only when there are none. A manifest that
// exists but cannot be read in either layout is kept as manifest.json.bak (or .bak.2, .bak.3, …: no
// backup is replaced).
namespace NoteLoader {

struct Loaded {
    StoreContents contents;
    // Tabs whose note file exists but did not read as text. They show as empty; the file is
    // someone's data, so it must be set aside before anything replaces or removes it.
    std::set<QUuid> unreadableNotes;
    // Those of them whose file surely holds no note (not UTF-8, or too large), and note files no
    // tab lists that hold none: to be set aside into the archive, where the user sees them.
    std::set<QUuid> noTextNotes;
    QStringList noTextOrphans;
    // What each tab's note file held as it was read (exists false for a tab without a file).
    std::map<QUuid, DiskFingerprint> seen;
    // The tabs whose note file was made in another format than this program's own.
    std::map<QUuid, NoteFile::Format> formats;
    // The manifest on disk is missing, damaged, in the older layout or without some of the tabs,
    // and must be written now.
    bool manifestOutdated = false;
};

[[nodiscard]] Loaded load(const QString &root);

} // namespace NoteLoader
