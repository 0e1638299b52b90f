#pragma once

#include <QColor>
#include <QPalette>

// The desktop's label colours: its text colour at the three strengths of primary, secondary
// and tertiary text, so they follow a light or a dark palette.
namespace LabelColors {

[[nodiscard]] inline QColor withOpacity(QColor colour, qreal opacity)
{
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

[[nodiscard]] inline QColor primary(const QPalette &palette)
{
    return withOpacity(palette.color(QPalette::Text), 0.85);
}
[[nodiscard]] inline QColor secondary(const QPalette &palette)
{
    return withOpacity(palette.color(QPalette::Text), 0.5);
}
[[nodiscard]] inline QColor tertiary(const QPalette &palette)
{
    return withOpacity(palette.color(QPalette::Text), 0.26);
}

} // namespace LabelColors
