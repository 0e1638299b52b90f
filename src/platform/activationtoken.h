#pragma once

#include <QString>

// An xdg-activation token handed on by whoever asked for the notes (a launcher, the desktop's
// shortcut, the shortcut portal, the tray host): Qt's Wayland backend presents it to the
// compositor with the next window activation, so a strict compositor lets the window come
// forward. Elsewhere, and for an empty token, nothing happens.
void adoptActivationToken(const QString &token);

// Qt 6.4's Wayland backend asks the compositor to activate the focused window at every change of
// focus object, whether or not the window was just shown (QTBUG-111377, gone in Qt 6.5). The
// window that gets the keyboard back as the tray host's menu closes then spends the token the
// host gave for the window the menu item opens, and the request for a token of its own, made
// with an old input serial, is turned down and flagged with an "is ready" notification. This ends
// that, so only a window shown or raised on purpose asks to be activated. Call it once, after the
// application object is made.
void activateOnlyOnRequest();
