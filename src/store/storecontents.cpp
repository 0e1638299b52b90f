/*
 * Adds tabs and picks their colours by counting how many tabs use each swatch.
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

qint64 nextFreeColorIndex(const QMap<QUuid, qint64> &colorIndices)
{
    std::array<int, Palette::swatchCount> counts {};
    for (const qint64 color : colorIndices) {
        ++counts[static_cast<std::size_t>(Palette::paletteIndex(color))];
    }
    std::size_t best = 0;
    for (std::size_t index = 1; index < counts.size(); ++index) {
        // The strict comparison keeps the lowest index on a tie: counts of 1, 0, 0 give index 1.
        if (counts[index] < counts[best]) {
            best = index;
        }
    }
    return static_cast<qint64>(best);
}
