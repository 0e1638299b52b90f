#include "views/paint/labelcolors.h"

#include <QWidget>

namespace LabelColors {

QColor text(const QPalette &palette, double opacity)
{
    // Of the opaque colour: the light look's palette already holds its text at the primary 85 %,
    // which must not be taken a second time.
    QColor colour = palette.color(QPalette::Text);
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

QColor primary(const QPalette &palette) { return text(palette, 0.85); }

QColor secondary(const QPalette &palette) { return text(palette, 0.5); }

QColor tertiary(const QPalette &palette) { return text(palette, 0.26); }

void setTextColour(QWidget *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace LabelColors
