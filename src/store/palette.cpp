/*
 * Looks colours up by index: swatch indices wrap round their table, paper indices outside theirs
 * give no tone.
 */
#include "store/palette.h"

namespace Palette {

int paletteIndex(qint64 colorIndex)
{
    // The remainder takes the sign of the index: -1 gives -1, which becomes 47.
    const qint64 remainder = colorIndex % swatchCount;
    return static_cast<int>(remainder < 0 ? remainder + swatchCount : remainder);
}

RGB swatchRGB(qint64 colorIndex)
{
    return swatchPaletteRGB[static_cast<std::size_t>(paletteIndex(colorIndex))];
}

std::optional<PaperTone> paperTone(std::optional<qint64> paperIndex)
{
    if (!paperIndex || *paperIndex < 0 || *paperIndex >= paperToneCount) {
        return std::nullopt;
    }
    return paperTones[static_cast<std::size_t>(*paperIndex)].tone;
}

} // namespace Palette
