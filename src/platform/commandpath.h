#pragma once

#include <QString>

// The `tovanel` command that starts this program: the launcher it was installed (or built) with,
// so an autostart entry or a shortcut runs the command a user knows. This program's own path when
// it does not lie in its usual place beside one.
[[nodiscard]] QString commandPath();
