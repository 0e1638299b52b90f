#pragma once

#include "store/manifest.h"

#include <QList>
#include <QUuid>

#include <set>

// Joins the tab list another computer (or a person) wrote into manifest.json with this one's,
// three ways: against base, the list as this program last read or wrote it. Nothing of either
// side drops out unseen:
// - a tab added there joins here after the tab it follows there;
// - a tab closed there (its note moved to trash/ there) closes here too, unless it is one of
//   ours that is unsaved here: then it stays, and the caller saves its text anew;
// - a tab added or closed here stays so; a tab that is only missing there stays;
// - a tab's colour, size and paper are theirs unless changed here;
// - the order is theirs unless tabs were moved here.
namespace ManifestMerge {

struct Result {
    QList<TabRecord> tabs;
    // Closed there and so left out here.
    QList<QUuid> closed;
    // Closed there but kept here, unsaved: their text needs a note of its own.
    QList<QUuid> keptUnsaved;
    // Added there and so added here.
    QList<QUuid> added;
};

// archivedThere: tabs whose note is in trash/ and not in notes/. unsaved: tabs with edits here
// that are on no disk yet.
[[nodiscard]] Result merge(const QList<TabRecord> &base, const QList<TabRecord> &ours,
    const QList<TabRecord> &theirs, const std::set<QUuid> &archivedThere,
    const std::set<QUuid> &unsaved);

} // namespace ManifestMerge
