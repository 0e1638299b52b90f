/*
 * Derives label colours by multiplying the alpha the palette's text colour already has: at alpha
 * 0.8, an opacity of 0.5 gives 0.4.
 */
#include "views/labelcolors.h"

namespace LabelColors {

QColor text(const QPalette &palette, double opacity)
{
    QColor colour = palette.color(QPalette::Text);
    colour.setAlphaF(static_cast<float>(colour.alphaF() * opacity));
    return colour;
}

QColor primary(const QPalette &palette) { return text(palette, 0.85); }

QColor secondary(const QPalette &palette) { return text(palette, 0.5); }

QColor tertiary(const QPalette &palette) { return text(palette, 0.26); }

} // namespace LabelColors
