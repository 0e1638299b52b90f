/*
 * Builds and copies out the tab attributes that StoreContents holds in separate maps keyed by
 * identifier. A new tab gets its colour from a count over the colours in use, and the manifest is
 * made by laying one list of records in tab order and filling it from each map along one shared
 * sorted list.
 */
#include "store/storecontents.h"

#include "store/palette.h"

#include <array>

void StoreContents::appendTab(const QUuid &id, const QString &text)
{
    const qint64 color = nextFreeColorIndex(colorIndices);
    tabIDs.append(id);
    texts.insert(id, text);
    colorIndices.insert(id, color);
}

namespace {

// Sets each record's value from the map, walking the map beside the records' identifiers in the
// same order: one pass instead of a search per tab.
template <typename T, typename Set>
void fillFrom(const QMap<QUuid, T> &map, const std::vector<PlacedTabID> &sorted,
    QList<TabRecord> &records, Set set)
{
    auto entry = map.cbegin();
    for (const PlacedTabID &placed : sorted) {
        while (entry != map.cend() && TabIDOrder()(entry.key(), placed.id)) {
            ++entry;
        }
        // The entry stays put after a match, so an identifier listed twice gets the same value in
        // both records. A tab without an entry keeps its default.
        if (entry != map.cend() && entry.key() == placed.id) {
            set(records[placed.position], entry.value());
        }
    }
}

} // namespace

Manifest StoreContents::manifest() const
{
    Manifest manifest;
    manifest.active = activeTabID;
    manifest.tabs.reserve(tabIDs.size());
    for (const QUuid &id : tabIDs) {
        manifest.tabs.append({ id, 0, {}, {} });
    }
    const std::vector<PlacedTabID> sorted
        = sortedByTabID(tabIDs, [](const QUuid &id) { return id; });
    QList<TabRecord> &tabs = manifest.tabs;
    fillFrom(
        colorIndices, sorted, tabs, [](TabRecord &record, qint64 color) { record.color = color; });
    fillFrom(
        textSizes, sorted, tabs, [](TabRecord &record, double size) { record.textSize = size; });
    fillFrom(
        paperIndices, sorted, tabs, [](TabRecord &record, qint64 paper) { record.paper = paper; });
    return manifest;
}

qint64 nextFreeColorIndex(const QMap<QUuid, qint64> &colorIndices)
{
    std::array<int, Palette::swatchCount> counts {};
    for (const qint64 color : colorIndices) {
        ++counts[static_cast<std::size_t>(Palette::paletteIndex(color))];
    }
    std::size_t best = 0;
    for (std::size_t index = 1; index < counts.size(); ++index) {
        // Strictly fewer, so the lowest index wins a tie: colours 0, 1 and 49 count as one 0 and
        // two 1s, and the result is 2.
        if (counts[index] < counts[best]) {
            best = index;
        }
    }
    return static_cast<qint64>(best);
}
