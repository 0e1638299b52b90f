#pragma once

#include <QColor>
#include <QPalette>

#include <optional>

// The popover's chrome in the light style: the active note's paper, a shade darker, so panel
// and note read as one sheet. Any paper index is accepted; outside the tone table means the base.
[[nodiscard]] QColor paperChromeColor(std::optional<qint64> paperIndex);

// The translucent style's panel base: the desktop's window colour, letting some of what lies
// behind show through (blurred where the window manager blurs).
[[nodiscard]] QColor translucentPanelBase(const QPalette &palette);
