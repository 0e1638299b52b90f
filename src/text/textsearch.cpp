#include "text/textsearch.h"

#include "text/searchindex.h"

#include <QSet>

#include <algorithm>

namespace TextSearch {

QList<SearchMatch> matches(const QList<Note> &notes, const QString &query)
{
    return SearchIndex().matches(notes, query);
}

QSet<QUuid> tabIDs(const QList<SearchMatch> &matches)
{
    // Hits come in runs of one note, so a one-letter query's half a million hits cost a few
    // hundred set insertions: one per run.
    QSet<QUuid> tabs;
    const QUuid *previous = nullptr;
    for (const SearchMatch &match : matches) {
        if (!previous || *previous != match.tabID) {
            tabs.insert(match.tabID);
            previous = &match.tabID;
        }
    }
    return tabs;
}

qsizetype tabCount(const QList<SearchMatch> &matches) { return tabIDs(matches).size(); }

qsizetype startIndex(const QList<SearchMatch> &matches, const QUuid &activeTabID, qint64 caret)
{
    const auto inActiveTab = [&](const SearchMatch &match) { return match.tabID == activeTabID; };
    auto found = std::find_if(matches.cbegin(), matches.cend(),
        [&](const SearchMatch &match) { return inActiveTab(match) && match.location >= caret; });
    if (found == matches.cend()) {
        found = std::find_if(matches.cbegin(), matches.cend(), inActiveTab);
    }
    return found == matches.cend() ? 0 : found - matches.cbegin();
}

} // namespace TextSearch
