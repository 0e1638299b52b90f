/*
 * Scales the palette's own alpha instead of replacing it: 0.5 becomes 0.425.
 */
#include "app/labelcolor.h"

QColor primaryLabelColor(const QPalette &palette)
{
    QColor colour = palette.color(QPalette::WindowText);
    colour.setAlphaF(colour.alphaF() * 0.85F);
    return colour;
}
