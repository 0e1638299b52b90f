#pragma once

#include "platform/hotkeyregistration.h"
#include "settings/globalshortcut.h"

#include <QString>

#include <optional>

// The line under the recorder that says why a recorded shortcut does nothing; empty while it
// works or none is set. (Without X11 the settings window explains the desktop's way instead.)
[[nodiscard]] QString shortcutStatus(
    HotkeyRegistration registration, const std::optional<GlobalShortcut> &shortcut);
