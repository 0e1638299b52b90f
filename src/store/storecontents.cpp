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

Manifest StoreContents::manifest() const
{
    Manifest manifest;
    manifest.active = activeTabID;
    manifest.tabs.reserve(tabIDs.size());
    for (const QUuid &id : tabIDs) {
        const auto textSize = textSizes.constFind(id);
        const auto paper = paperIndices.constFind(id);
        manifest.tabs.append({ id, colorIndices.value(id, 0),
            textSize == textSizes.constEnd() ? std::nullopt : std::optional(*textSize),
            paper == paperIndices.constEnd() ? std::nullopt : std::optional(*paper) });
    }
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
