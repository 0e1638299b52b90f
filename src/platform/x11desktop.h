#pragma once

#include <QColor>

#include <optional>

class QPoint;
class QWindow;

// What Tovanel asks of an X11 desktop beyond Qt. Outside X11 (Wayland, offscreen) these do
// nothing and report false.
namespace X11Desktop {

// Whether a compositing manager runs (it owns _NET_WM_CM_S<screen>): without one, translucent
// window corners show black and a rounded window needs a shape mask instead.
bool compositorRunning();

// Whether an XEmbed system tray runs (it owns _NET_SYSTEM_TRAY_S<screen>).
bool systemTrayRunning();

// The colour the XEmbed tray asks its icons to draw in (_NET_SYSTEM_TRAY_COLORS), where it says.
std::optional<QColor> systemTrayForeground();

// Keeps the window out of the taskbar and the pager (window switcher), from now on: once is
// enough, before or after the window is first shown; a later call sets the state once more. Window
// managers drop the state when a window is hidden, so it is set again on every show, before mapping
// and once more when mapped.
bool keepOutOfTaskbar(QWindow *window);

// Shows the window on every workspace, from now on, like keepOutOfTaskbar.
bool showOnAllWorkspaces(QWindow *window);

// Hands the window to the window manager to move with the pressed left button, held by the point
// of the window that was under the pointer at pressedAt (device pixels), however far the pointer
// has moved since. Qt's own hand-over holds it by the point of the last pointer event instead.
bool startMove(QWindow *window, const QPoint &pressedAt);

} // namespace X11Desktop
