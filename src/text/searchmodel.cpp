/*
 * Setters and larger operations share one route: the assign helpers store a value and return
 * whether it differed, a Changes record gathers those answers, and emitChanges turns the record
 * into signals. open is the exception and emits directly. The hit list has to be stored before the
 * index, because the index is clamped against the list held at that moment.
 */
#include "text/searchmodel.h"

#include "text/textsearch.h"

std::optional<SearchMatch> SearchModel::current() const
{
    // With no hits the index rests at 0, which the size check turns into an absent result.
    if (m_currentIndex >= 0 && m_currentIndex < m_matches.size()) {
        return m_matches[m_currentIndex];
    }
    return std::nullopt;
}

QSet<QUuid> SearchModel::matchingTabIDs() const { return m_matchingTabIDs; }

void SearchModel::setActive(bool active)
{
    if (m_active != active) {
        m_active = active;
        emitChanges({ .active = true });
    }
}

void SearchModel::setQuery(const QString &query)
{
    if (m_query != query) {
        m_query = query;
        emitChanges({ .query = true });
    }
}

void SearchModel::setCurrentIndex(qint64 index)
{
    if (assignCurrentIndex(index)) {
        emitChanges({ .currentIndex = true });
    }
}

void SearchModel::open()
{
    const bool activated = !m_active;
    m_active = true;
    if (activated) {
        Q_EMIT activeChanged(true);
    }
    Q_EMIT focusRequested();
}

void SearchModel::close()
{
    Changes changes;
    // Taken before the reset, so closing an already closed bar emits no activeChanged.
    changes.active = m_active;
    m_active = false;
    changes.query = !m_query.isEmpty();
    m_query.clear();
    changes.matches = assignMatches({});
    changes.currentIndex = assignCurrentIndex(0);
    emitChanges(changes);
}

void SearchModel::setMatches(
    const QList<SearchMatch> &matches, const std::optional<SearchAnchor> &anchor, bool jump)
{
    Changes changes;
    changes.matches = assignMatches(matches);
    const qint64 index
        = anchor ? TextSearch::startIndex(m_matches, anchor->tabID, anchor->caret) : m_currentIndex;
    // Without an anchor, index 5 on a list cut to 3 hits becomes 2.
    changes.currentIndex = assignCurrentIndex(index);
    changes.jump = jump && !m_matches.isEmpty();
    emitChanges(changes);
}

void SearchModel::advance(qint64 by)
{
    if (m_matches.isEmpty()) {
        return;
    }
    const qint64 count = m_matches.size();
    // The remainder can be negative, so count is added before the second one: from index 0 of 3, a
    // step of -1 gives -1, then 2. With a single hit the index stays put and only the jump is
    // emitted.
    emitChanges(
        { .currentIndex = assignCurrentIndex(((m_currentIndex + by) % count + count) % count),
            .jump = true });
}

qint64 SearchModel::clamped(qint64 index) const
{
    // An empty list would give an upper bound of -1, below the lower one, so it is raised to 0.
    return std::clamp<qint64>(index, 0, std::max<qint64>(m_matches.size() - 1, 0));
}

bool SearchModel::assignMatches(const QList<SearchMatch> &matches)
{
    if (m_matches == matches) {
        return false;
    }
    m_matches = matches;
    // Read by the tab strip and the find bar on every change: collected once per list.
    m_matchingTabIDs = TextSearch::tabIDs(m_matches);
    return true;
}

bool SearchModel::assignCurrentIndex(qint64 index)
{
    index = clamped(index);
    if (m_currentIndex == index) {
        return false;
    }
    m_currentIndex = index;
    return true;
}

void SearchModel::emitChanges(const Changes &changes)
{
    if (changes.active) {
        Q_EMIT activeChanged(m_active);
    }
    if (changes.query) {
        Q_EMIT queryChanged(m_query);
    }
    if (changes.matches) {
        Q_EMIT matchesChanged();
    }
    if (changes.currentIndex) {
        Q_EMIT currentIndexChanged(m_currentIndex);
    }
    if (changes.jump) {
        Q_EMIT jumpRequested();
    }
}
