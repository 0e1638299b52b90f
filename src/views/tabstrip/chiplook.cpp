/*
 * Picks a chip's three tones and its scale from plain state. Coloured chips take their tones from
 * colorIndex and the others from a fixed neutral, through one template, so active and hovered act
 * alike on both.
 */
#include "views/tabstrip/chiplook.h"

#include "views/paint/colors.h"

namespace {

constexpr Palette::RGB neutralChipRGB { 214, 209, 199 };

template <typename Colour> ChipTones tonesOf(const Colour &colour, bool active, bool hovered)
{
    // Active wins over hovered, which changes just the fill of an inactive chip.
    if (active) {
        const QColor dark = darkSwatchColor(colour, 0.58);
        return { swatchColor(colour, 1.0), dark, dark };
    }
    return { swatchColor(colour, hovered ? 0.4 : 0.25), swatchColor(colour, 0.8),
        swatchColor(colour, 0.62) };
}

} // namespace

bool isChipColoured(const ChipState &chip)
{
    const auto tone = Palette::paperTone(chip.paperIndex);
    // An absent matchesSearch also differs from false, so without a search the tab is not
    // excluded.
    return chip.matchesSearch != false && tone && tone->swatch;
}

ChipTones chipTones(const ChipState &chip)
{
    if (isChipColoured(chip)) {
        return tonesOf(chip.colorIndex, chip.active, chip.hovered);
    }
    return tonesOf(neutralChipRGB, chip.active, chip.hovered);
}

double chipScale(bool dragged, bool settling, bool active, bool browsing, bool anyDrag)
{
    if (dragged && !settling) {
        return 1.08;
    }
    if (active && browsing && !anyDrag) {
        return 1.1;
    }
    return 1.0;
}
