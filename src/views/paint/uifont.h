#pragma once

#include <QFont>

class QWidget;

// The interface font of a widget at a size in logical pixels, which may be fractional (13.5),
// and a weight.
[[nodiscard]] QFont uiFont(const QWidget *widget, qreal pixelSize, QFont::Weight weight);
