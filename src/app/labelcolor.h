#pragma once

#include <QColor>
#include <QPalette>

// The desktop's label colours: the palette's text colour at 85 % (primary), 50 % (secondary)
// and 26 % (tertiary) opacity, so they follow a light or a dark palette.
enum class LabelLevel { Primary, Secondary, Tertiary };

[[nodiscard]] QColor labelColor(const QPalette &palette, LabelLevel level);
