#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// The foreground colours of the note window, taken from the panel's palette so they follow a
// light or a dark desktop: the text colour itself at the opacities the views ask for.
namespace LabelColors {

// The text colour, made opaque, at an opacity: for fills and hairlines drawn in it.
[[nodiscard]] QColor text(const QPalette &palette, double opacity);
// The three emphasis levels of labels: the opaque text colour at 85 %, 50 % and 26 %.
[[nodiscard]] QColor primary(const QPalette &palette);
[[nodiscard]] QColor secondary(const QPalette &palette);
[[nodiscard]] QColor tertiary(const QPalette &palette);

// Sets the colour a label draws its text in (its window-text role).
void setTextColour(QWidget *label, const QColor &colour);

} // namespace LabelColors
