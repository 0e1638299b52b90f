#pragma once

#include <QColor>
#include <QPalette>

// The note window's label colours, from the palette's text colour (dark on light desktops, light
// on dark ones).
namespace LabelColors {

// The text colour at an opacity: the fills and hairlines of pills, swatches and bars.
[[nodiscard]] QColor textTint(const QPalette &palette, double opacity);
[[nodiscard]] QColor primary(const QPalette &palette);
[[nodiscard]] QColor secondary(const QPalette &palette);

} // namespace LabelColors
