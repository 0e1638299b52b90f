/*
 * Merges two edited tab lists against their common base in three steps: choose which tabs stay,
 * settle their order, then pick whose record each one carries. The maps answer membership and hold
 * the records, while the lists passed in remain the source of order. The identifiers in kept from
 * the first step bound the other two, so a tab dropped there cannot come back. With an empty base
 * nothing counts as closed, and the tabs of both sides are joined.
 */
#include "store/manifestmerge.h"

#include <QMap>

#include <algorithm>

namespace ManifestMerge {

namespace {

    QMap<QUuid, TabRecord> byID(const QList<TabRecord> &tabs)
    {
        QMap<QUuid, TabRecord> records;
        for (const TabRecord &record : tabs) {
            // A repeated identifier keeps its last record, since insert replaces the earlier one.
            records.insert(record.id, record);
        }
        return records;
    }

    QList<QUuid> idsOf(const QList<TabRecord> &tabs, const QMap<QUuid, TabRecord> &within)
    {
        QList<QUuid> ids;
        for (const TabRecord &record : tabs) {
            if (within.contains(record.id)) {
                ids.append(record.id);
            }
        }
        return ids;
    }

    // Puts id after the nearest tab before it in source that sequence holds, or first.
    void insertAfterPredecessor(
        QList<QUuid> &sequence, const QList<TabRecord> &source, const QUuid &id)
    {
        // The caller takes id from source itself, so the search finds it.
        const auto at = std::find_if(
            source.begin(), source.end(), [&](const TabRecord &record) { return record.id == id; });
        for (auto before = at; before != source.begin();) {
            --before;
            const qsizetype index = sequence.indexOf(before->id);
            if (index >= 0) {
                sequence.insert(index + 1, id);
                return;
            }
        }
        // No earlier tab of source is in sequence, or id is the first of source.
        sequence.prepend(id);
    }

} // namespace

Result merge(const QList<TabRecord> &base, const QList<TabRecord> &ours,
    const QList<TabRecord> &theirs, const std::set<QUuid> &archivedThere,
    const std::set<QUuid> &unsaved)
{
    const QMap<QUuid, TabRecord> baseTabs = byID(base);
    const QMap<QUuid, TabRecord> ourTabs = byID(ours);
    const QMap<QUuid, TabRecord> theirTabs = byID(theirs);
    Result result;

    // Which tabs stay: ours, less those closed there; and theirs that are new here.
    QMap<QUuid, TabRecord> kept;
    for (const TabRecord &record : ours) {
        // Absence from theirs is not enough: a tab not in base was added here, and one whose note
        // is not archived is merely missing there.
        const bool closedThere = baseTabs.contains(record.id) && !theirTabs.contains(record.id)
            && archivedThere.count(record.id) > 0;
        if (!closedThere) {
            kept.insert(record.id, record);
        } else if (unsaved.count(record.id) > 0) {
            kept.insert(record.id, record);
            result.keptUnsaved.append(record.id);
        } else {
            result.closed.append(record.id);
        }
    }
    for (const TabRecord &record : theirs) {
        // A tab of theirs that base knows and ours lacks was closed here, so it is not taken back.
        if (!baseTabs.contains(record.id) && !ourTabs.contains(record.id)) {
            kept.insert(record.id, record);
            result.added.append(record.id);
        }
    }

    // Moved here when the tabs both lists knew are in another order now.
    const QMap<QUuid, TabRecord> knownBoth = [&] {
        QMap<QUuid, TabRecord> both;
        for (const TabRecord &record : base) {
            if (ourTabs.contains(record.id)) {
                both.insert(record.id, record);
            }
        }
        return both;
    }();
    // Only tabs in both base and ours are compared, so adding or closing one is no move: base A B
    // C and ours A C D both give A C. Ours C A gives C A against A C, a move.
    const bool movedHere = idsOf(ours, knownBoth) != idsOf(base, knownBoth);
    const QList<TabRecord> &leading = movedHere ? ours : theirs;
    const QList<TabRecord> &following = movedHere ? theirs : ours;
    QList<QUuid> order = idsOf(leading, kept);
    // Going through following in its own order keeps runs together: with order A X and following A
    // B C, B lands after A and C after B, giving A B C X.
    for (const TabRecord &record : following) {
        if (kept.contains(record.id) && !order.contains(record.id)) {
            insertAfterPredecessor(order, following, record.id);
        }
    }

    for (const QUuid &id : std::as_const(order)) {
        const TabRecord &mine = kept.value(id);
        // Records are compared and taken whole: a colour changed here also keeps our text size and
        // paper, even if theirs changed those. A tab only theirs has counts as changed too, but
        // kept already holds their record for it.
        const bool changedHere = !baseTabs.contains(id) || !ourTabs.contains(id)
            || ourTabs.value(id) != baseTabs.value(id);
        result.tabs.append(theirTabs.contains(id) && !changedHere ? theirTabs.value(id) : mine);
    }
    return result;
}

} // namespace ManifestMerge
