#pragma once

#include <QString>

// What a StatusNotifierItem host does with an item, known by the process that owns the watcher.

// Whether the host shows the item's menu on a left click and activates it only on a double click,
// so the menu must offer the notes: GNOME Shell's AppIndicator extension and Ubuntu's indicator
// service. Where the process cannot be read (a confined program), the desktop named in
// XDG_CURRENT_DESKTOP tells.
[[nodiscard]] bool hostShowsMenuOnClick(const QString &watcherProcess, const QString &currentDesktop);

// Whether the host recolours a symbolic icon it finds by name to suit its panel. waybar draws it
// as the file has it, which reads on one kind of bar only; the pixmaps are better there.
[[nodiscard]] bool hostRecoloursNamedIcon(const QString &watcherProcess);
