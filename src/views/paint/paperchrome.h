#pragma once

#include <QColor>
#include <QPalette>

#include <optional>

// The popover's chrome in the light style: the active note's paper, a shade darker, so panel
// and note read as one sheet. Any paper index is accepted; outside the tone table means the base.
[[nodiscard]] QColor paperChromeColor(std::optional<qint64> paperIndex);

// The translucent style's panel base: the desktop's window colour, letting what lies behind show
// through where the window manager blurs it. Unblurred, the windows behind would read through the
// note's text, so the base is then nearly opaque.
[[nodiscard]] QColor translucentPanelBase(const QPalette &palette, bool blurredBehind);
