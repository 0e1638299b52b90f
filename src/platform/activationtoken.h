#pragma once

#include <QString>

// An xdg-activation token handed on by whoever asked for the notes (a launcher, the desktop's
// shortcut, the shortcut portal): Qt's Wayland backend presents it to the compositor with the
// next window activation, so a strict compositor lets the window come forward. Elsewhere, and for
// an empty token, nothing happens.
void adoptActivationToken(const QString &token);
