#pragma once

#include <QtGlobal>

#include <array>
#include <optional>

// The two fixed colour tables every tab colour and paper tone comes from.
// Components are sRGB on a 0-255 scale, kept as doubles so derived colours are exact.
namespace Palette {

struct RGB {
    double red = 0;
    double green = 0;
    double blue = 0;
    friend constexpr bool operator==(const RGB &, const RGB &) = default;
};

// A paper tone is either a palette swatch (swatch set) or a literal colour (rgb).
struct PaperTone {
    std::optional<int> swatch;
    RGB rgb;
};

struct NamedPaperTone {
    PaperTone tone;
    const char *name;
};

inline constexpr int swatchCount = 48;
inline constexpr int paperToneCount = 17;

inline constexpr std::array<RGB, swatchCount> swatchPaletteRGB { {
    { 225, 180, 110 },
    { 230, 145, 140 },
    { 240, 175, 115 },
    { 230, 200, 90 },
    { 145, 195, 130 },
    { 120, 195, 175 },
    { 125, 170, 220 },
    { 170, 145, 215 },
    { 205, 120, 110 },
    { 110, 175, 205 },
    { 215, 170, 200 },
    { 170, 200, 110 },
    { 235, 150, 95 },
    { 105, 185, 150 },
    { 200, 140, 220 },
    { 225, 205, 140 },
    { 140, 145, 220 },
    { 230, 130, 170 },
    { 150, 210, 190 },
    { 240, 190, 150 },
    { 95, 160, 175 },
    { 210, 190, 105 },
    { 185, 125, 180 },
    { 125, 205, 125 },
    { 235, 165, 175 },
    { 100, 150, 210 },
    { 220, 200, 160 },
    { 160, 220, 220 },
    { 215, 110, 130 },
    { 145, 165, 90 },
    { 150, 130, 200 },
    { 150, 170, 190 },
    { 85, 160, 105 },
    { 225, 140, 120 },
    { 70, 140, 140 },
    { 205, 170, 120 },
    { 235, 130, 210 },
    { 140, 200, 160 },
    { 250, 170, 150 },
    { 120, 160, 150 },
    { 215, 180, 235 },
    { 215, 215, 130 },
    { 185, 140, 100 },
    { 200, 105, 160 },
    { 195, 225, 165 },
    { 120, 120, 185 },
    { 190, 145, 150 },
    { 165, 105, 130 },
} };

// The names are English; a view shows them through the "PaperTone" catalog.
inline constexpr std::array<NamedPaperTone, paperToneCount> paperTones { {
    { { 0, {} }, QT_TRANSLATE_NOOP("PaperTone", "Sand") },
    { { 1, {} }, QT_TRANSLATE_NOOP("PaperTone", "Rose") },
    { { 2, {} }, QT_TRANSLATE_NOOP("PaperTone", "Peach") },
    { { 3, {} }, QT_TRANSLATE_NOOP("PaperTone", "Yellow") },
    { { 4, {} }, QT_TRANSLATE_NOOP("PaperTone", "Green") },
    { { 5, {} }, QT_TRANSLATE_NOOP("PaperTone", "Mint") },
    { { 6, {} }, QT_TRANSLATE_NOOP("PaperTone", "Blue") },
    { { 7, {} }, QT_TRANSLATE_NOOP("PaperTone", "Lavender") },
    { { 26, {} }, QT_TRANSLATE_NOOP("PaperTone", "Beige") },
    { { 31, {} }, QT_TRANSLATE_NOOP("PaperTone", "Gray blue") },
    { { 39, {} }, QT_TRANSLATE_NOOP("PaperTone", "Sage") },
    { { std::nullopt, { 255, 255, 255 } }, QT_TRANSLATE_NOOP("PaperTone", "White") },
    { { 8, {} }, QT_TRANSLATE_NOOP("PaperTone", "Terracotta") },
    { { 9, {} }, QT_TRANSLATE_NOOP("PaperTone", "Dove blue") },
    { { 10, {} }, QT_TRANSLATE_NOOP("PaperTone", "Lilac") },
    { { 17, {} }, QT_TRANSLATE_NOOP("PaperTone", "Raspberry") },
    { { 20, {} }, QT_TRANSLATE_NOOP("PaperTone", "Petrol") },
} };

// The paper of a tab without a tone, and what every swatch is washed towards.
inline constexpr RGB basePaperRGB { 255, 252, 246 };

// Any integer maps into 0-47 by true modulo, so hand-edited negative indices wrap too.
[[nodiscard]] int paletteIndex(qint64 colorIndex);
[[nodiscard]] RGB swatchRGB(qint64 colorIndex);

// Only 0-16 name a tone; anything else, and no index, has none.
[[nodiscard]] std::optional<PaperTone> paperTone(std::optional<qint64> paperIndex);

} // namespace Palette
