#include "app/labelcolor.h"

QColor labelColor(const QPalette &palette, LabelLevel level)
{
    QColor colour = palette.color(QPalette::WindowText);
    switch (level) {
    case LabelLevel::Primary:
        colour.setAlphaF(colour.alphaF() * 0.85F);
        break;
    case LabelLevel::Secondary:
        colour.setAlphaF(colour.alphaF() * 0.5F);
        break;
    case LabelLevel::Tertiary:
        colour.setAlphaF(colour.alphaF() * 0.26F);
        break;
    }
    return colour;
}
