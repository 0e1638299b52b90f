#pragma once

#include <QColor>
#include <QPalette>

// The desktop's primary label colour: the palette's text colour at 85 % opacity, so it follows
// a light or a dark palette.
[[nodiscard]] QColor primaryLabelColor(const QPalette &palette);
