#include "views/labelcolors.h"

namespace LabelColors {

QColor textTint(const QPalette &palette, double opacity)
{
    QColor colour = palette.color(QPalette::Text);
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

QColor primary(const QPalette &palette) { return textTint(palette, 0.85); }

QColor secondary(const QPalette &palette) { return textTint(palette, 0.5); }

} // namespace LabelColors
