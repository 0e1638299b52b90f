#pragma once

class QRegion;
class QWindow;

// What Tovanel tells a compositing X11 desktop about a translucent window it draws itself. Outside
// X11 (Wayland, offscreen) these do nothing and report false.
namespace X11Compositing {

// Whether the compositor blurs what lies behind a window that asks for it: KWin announces its
// blur on the root window.
bool blurBehindOffered();

// Asks for the region (logical pixels, window coordinates) to be blurred behind; an empty region
// asks for no blur. The request stays with the window, shown or hidden.
bool setBlurBehind(QWindow *window, const QRegion &region);

// Says that a margin of this many logical pixels on every side is the window's own shadow, so
// the window manager places, snaps and tiles the window by what lies inside it.
bool setShadowMargin(QWindow *window, int margin);

} // namespace X11Compositing
