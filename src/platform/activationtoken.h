#pragma once

#include <QString>

// An xdg-activation token handed on by whoever asked for the notes (a launcher, the desktop's
// shortcut, the shortcut portal): Qt's Wayland backend presents it to the compositor with the
// next window activation, so a strict compositor lets the window come forward. Elsewhere, and for
// an empty token, nothing happens.
void adoptActivationToken(const QString &token);

// Whether a window just shown still has to be activated. Qt's Wayland backend activates a window
// as it maps it, with the adopted token: a second request, without one, is turned down by a
// strict compositor and flagged with an "is ready" notification.
[[nodiscard]] bool activateAfterShow(bool wasVisible);
