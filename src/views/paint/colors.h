#pragma once

#include "store/palette.h"

#include <QColor>

#include <optional>

// Display colours derived from a tab's colour index or paper index. Pure; any index is accepted.

// A swatch lightened towards white: strength 1 is the swatch, 0 is white.
[[nodiscard]] QColor swatchColor(qint64 colorIndex, double strength);
// A swatch darkened towards black by factor.
[[nodiscard]] QColor darkSwatchColor(qint64 colorIndex, double factor);
// The same two for a colour outside the palette (the tab strip's neutral chip).
[[nodiscard]] QColor swatchColor(const Palette::RGB &rgb, double strength);
[[nodiscard]] QColor darkSwatchColor(const Palette::RGB &rgb, double factor);
// A swatch washed onto the base paper, on the 0-255 scale.
[[nodiscard]] Palette::RGB paperWashRGB(qint64 swatchIndex, double strength);
// The paper behind the editor.
[[nodiscard]] QColor paperColor(std::optional<qint64> paperIndex);
// The tint over a translucent backdrop; fully transparent for no tone or the literal tone.
[[nodiscard]] QColor glassTintColor(std::optional<qint64> paperIndex);
// The fill of a small circular paper swatch.
[[nodiscard]] QColor paperSwatchDisplayColor(std::optional<qint64> paperIndex);

[[nodiscard]] QColor displayColor(const Palette::RGB &rgb, double opacity = 1.0);
