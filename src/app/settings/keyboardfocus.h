#pragma once

#include <Qt>

// Whether the keyboard brought the focus (Tab, Shift+Tab, a mnemonic): only then do our painted
// controls show a focus ring, as the desktop's own do.
[[nodiscard]] constexpr bool isKeyboardFocusReason(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason;
}
