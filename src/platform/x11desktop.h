#pragma once

class QWindow;

// What Tovanel asks of an X11 desktop beyond Qt. Outside X11 (Wayland, offscreen) these do
// nothing and report false.
namespace X11Desktop {

// Whether a compositing manager runs (it owns _NET_WM_CM_S<screen>): without one, translucent
// window corners show black and a rounded window needs a shape mask instead.
bool compositorRunning();

// Keeps the window out of the taskbar and the pager (window switcher). Before the window is
// mapped this sets its state for the window manager to find; while it is mapped it asks the
// window manager. Window managers may drop the state when the window is hidden, so call it
// before every show.
bool keepOutOfTaskbar(QWindow *window);

// Shows the window on every workspace, before or after it is mapped, like keepOutOfTaskbar.
bool showOnAllWorkspaces(QWindow *window);

} // namespace X11Desktop
