#pragma once

#include "settings/globalshortcut.h"

#include <QString>

// The stored shortcut as the desktop's shortcut portal writes a trigger: modifiers CTRL, ALT,
// SHIFT and LOGO, then the key's xkb keysym name, joined by "+" ("CTRL+ALT+k", "LOGO+space").
// Empty for a key the portal format has no name for here: the desktop then asks the user.
[[nodiscard]] QString portalTrigger(const GlobalShortcut &shortcut);
