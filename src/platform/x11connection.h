#pragma once

#include <xcb/xcb.h>

#include <QByteArrayView>

// Qt's own connection to the X server; null under Wayland and offscreen (where Qt still hands out
// an X11 interface, but one without a connection), so every X11 helper does nothing there.
xcb_connection_t *x11Connection();

// The number of the screen DISPLAY names (":0.1" is screen 1).
int x11DefaultScreen();

xcb_atom_t x11Atom(xcb_connection_t *connection, QByteArrayView name);
