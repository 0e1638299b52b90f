#include "store/storecontents.h"

#include "store/palette.h"

#include <algorithm>
#include <array>
#include <vector>

void StoreContents::appendTab(const QUuid &id, const QString &text)
{
    const qint64 color = nextFreeColorIndex(colorIndices);
    tabIDs.append(id);
    texts.insert(id, text);
    colorIndices.insert(id, color);
}

namespace {

// Sets each record's value from the map, walking the map beside the records sorted the same
// way: one pass instead of a search per tab.
template <typename T, typename Set>
void fillFrom(const QMap<QUuid, T> &map, const std::vector<TabRecord *> &sorted, Set set)
{
    auto entry = map.cbegin();
    for (TabRecord *record : sorted) {
        while (entry != map.cend() && TabIDOrder()(entry.key(), record->id)) {
            ++entry;
        }
        if (entry != map.cend() && entry.key() == record->id) {
            set(*record, entry.value());
        }
    }
}

} // namespace

Manifest StoreContents::manifest() const
{
    Manifest manifest;
    manifest.active = activeTabID;
    manifest.tabs.reserve(tabIDs.size());
    std::vector<TabRecord *> sorted;
    sorted.reserve(std::size_t(tabIDs.size()));
    for (const QUuid &id : tabIDs) {
        manifest.tabs.append({ id, 0, {}, {} });
    }
    for (TabRecord &record : manifest.tabs) {
        sorted.push_back(&record);
    }
    std::sort(sorted.begin(), sorted.end(),
        [](const TabRecord *a, const TabRecord *b) { return TabIDOrder()(a->id, b->id); });
    fillFrom(colorIndices, sorted, [](TabRecord &record, qint64 color) { record.color = color; });
    fillFrom(textSizes, sorted, [](TabRecord &record, double size) { record.textSize = size; });
    fillFrom(paperIndices, sorted, [](TabRecord &record, qint64 paper) { record.paper = paper; });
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
        if (counts[index] < counts[best]) {
            best = index;
        }
    }
    return static_cast<qint64>(best);
}
