#include "text/textsearch.h"

#include "text/searchindex.h"

#include <QSet>

#include <algorithm>

namespace TextSearch {

QList<SearchMatch> matches(const QList<Note> &notes, const QString &query)
{
    return SearchIndex().matches(notes, query);
}

qsizetype tabCount(const QList<SearchMatch> &matches)
{
    QSet<QUuid> tabs;
    for (const SearchMatch &match : matches) {
        tabs.insert(match.tabID);
    }
    return tabs.size();
}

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
