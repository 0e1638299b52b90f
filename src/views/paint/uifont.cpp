#include "views/paint/uifont.h"

#include <QWidget>

QFont uiFont(const QWidget *widget, qreal pixelSize, QFont::Weight weight)
{
    QFont font = widget->font();
    // Pixel sizes are whole numbers; a point size gives the fraction at the widget's own DPI.
    font.setPointSizeF(pixelSize * 72.0 / widget->logicalDpiY());
    font.setWeight(weight);
    return font;
}
