#pragma once

class QPoint;
class QWindow;

// KWin's plasma shell: on Plasma's Wayland session the one way a program has to say where its
// window goes and to keep it out of the taskbar and the task switcher (xdg-shell has neither).
// Where the compositor does not offer it (other Wayland desktops, X11) nothing happens.
namespace PlasmaShell {

// Whether windows can be placed, as on X11, through the shell.
[[nodiscard]] bool isOffered();
// Call right after every show of the window: its new surface has not been drawn yet, so it
// appears with its top left corner there (global coordinates), without a jump, and stays out
// of the taskbar and switcher. Qt forgets a Wayland window's position, hence the argument.
void placeAndKeepOutOfTaskbar(QWindow *window, const QPoint &topLeft);

} // namespace PlasmaShell
