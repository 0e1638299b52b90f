/*
 * Turns the state of the search model into what the views paint: coloured ranges for the shown
 * note and the set of tabs to mark. Nothing is kept between calls, so a caller has to ask again
 * after the search or the shown text changes.
 */
#include "views/find/findhighlights.h"

#include "text/searchmodel.h"

namespace FindHighlights {

QColor currentColour() { return QColor(245, 170, 58); }

QColor otherColour() { return QColor(250, 216, 142); }

QList<FindHighlight> forShownNote(
    const SearchModel &search, const QUuid &shownTabID, qint64 shownLength)
{
    QList<FindHighlight> highlights;
    if (!search.isActive() || search.query().isEmpty()) {
        return highlights;
    }
    const std::optional<SearchMatch> current = search.current();
    for (const SearchMatch &match : search.matches()) {
        // A hit at 8 of length 4 ends at 12: it is kept for a text of 12 units and dropped for one
        // of 11.
        if (match.tabID != shownTabID || match.location + match.length > shownLength) {
            continue;
        }
        // Hits of one note never overlap, so only the current one has its exact range.
        const bool isCurrent = current && current->tabID == shownTabID
            && current->location == match.location && current->length == match.length;
        highlights.append(
            { match.location, match.length, isCurrent ? currentColour() : otherColour() });
    }
    return highlights;
}

std::optional<QSet<QUuid>> markedTabs(const SearchModel &search)
{
    if (!search.isActive() || search.query().isEmpty()) {
        return std::nullopt;
    }
    return search.matchingTabIDs();
}

} // namespace FindHighlights
