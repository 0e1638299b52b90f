#pragma once

#include <QColor>
#include <QList>
#include <QSet>
#include <QUuid>

#include <optional>

class SearchModel;

// One painted hit in the editor: a background behind a UTF-16 range of the shown note.
struct FindHighlight {
    qint64 location = 0;
    qint64 length = 0;
    QColor colour;

    friend bool operator==(const FindHighlight &, const FindHighlight &) = default;
};

namespace FindHighlights {

// The current hit in a stronger orange, every other hit of the shown note in pale amber.
[[nodiscard]] QColor currentColour();
[[nodiscard]] QColor otherColour();

// The hits to paint in the editor that shows shownTabID with a text of shownLength UTF-16 units:
// only that note's hits, in list order, and only those that end inside the shown text (the editor
// may still show an older one). None while the search is closed or its query is empty.
[[nodiscard]] QList<FindHighlight> forShownNote(
    const SearchModel &search, const QUuid &shownTabID, qint64 shownLength);

// The tabs the tab strip marks as holding hits: none at all (absent) without a search or with an
// empty query; an empty set while a search finds nothing, which dims every tab.
[[nodiscard]] std::optional<QSet<QUuid>> markedTabs(const SearchModel &search);

} // namespace FindHighlights
