// Prints the window that owns an X selection (such as _NET_SYSTEM_TRAY_S0) and exits 0, or
// exits 1 when nobody owns it: the harness waits on it for the tray host and the compositor.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SELECTION\n", argv[0]);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: cannot open display\n", argv[0]);
        return 2;
    }
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(argv[1])), argv[1]), nullptr);
    xcb_get_selection_owner_reply_t *owner = atom
        ? xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atom->atom), nullptr)
        : nullptr;
    const xcb_window_t window = owner ? owner->owner : XCB_NONE;
    std::free(owner);
    std::free(atom);
    xcb_disconnect(connection);
    if (window == XCB_NONE) {
        return 1;
    }
    std::printf("0x%x\n", window);
    return 0;
}
