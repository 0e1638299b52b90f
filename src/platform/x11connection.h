#pragma once

#include <xcb/xcb.h>

#include <QByteArrayView>
#include <QList>

#include <initializer_list>

// Qt's own connection to the X server; null under Wayland and offscreen (where Qt still hands out
// an X11 interface, but one without a connection), so every X11 helper does nothing there.
xcb_connection_t *x11Connection();

// The number of the screen DISPLAY names (":0.1" is screen 1).
int x11DefaultScreen();

// Atoms outlive every window, so each name is interned once per connection; the names not known
// yet are asked for together, one round trip for the lot, and the first call on a connection
// asks for the desktop helpers' own names too. XCB_ATOM_NONE where the server failed.
QList<xcb_atom_t> x11Atoms(
    xcb_connection_t *connection, std::initializer_list<QByteArrayView> names);
xcb_atom_t x11Atom(xcb_connection_t *connection, QByteArrayView name);
