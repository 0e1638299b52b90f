#pragma once

#include <QString>

// The command a desktop's shortcut settings should run to show and hide the notes: "tovanel
// --toggle" when `tovanel` on the PATH is this program, otherwise this program's own path, quoted
// for the shell where it needs to be.
[[nodiscard]] QString toggleCommand();
// The same for a given executable and what `tovanel` on the PATH resolves to (empty: nothing).
[[nodiscard]] QString toggleCommand(const QString &executable, const QString &onPath);
