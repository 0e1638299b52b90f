#pragma once

#include "store/storecontents.h"

// Builds the store's contents from a data directory, in the first way that applies: the current
// manifest layout; the older layout, migrated; or a fresh start of eight tabs. A manifest that
// exists but cannot be read in either layout is kept as manifest.json.bak, and the fresh start
// takes in the note files that hold text, newest first, so no note drops out of sight.
namespace NoteLoader {

struct Loaded {
    StoreContents contents;
    // The manifest on disk is missing, damaged or in the older layout and must be written now.
    bool manifestOutdated = false;
};

[[nodiscard]] Loaded load(const QString &root);

} // namespace NoteLoader
