// Another program holding a key combination: grabs X11 KEYCODE with MODIFIERS (core modifier
// bits) on the root window, with and without NumLock and CapsLock, prints "grabbed" once the
// server has granted it, and keeps it until killed. Exits 1 when the server refuses.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s KEYCODE MODIFIERS\n", argv[0]);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: cannot open display\n", argv[0]);
        return 2;
    }
    const auto keycode = xcb_keycode_t(std::atoi(argv[1]));
    const auto modifiers = uint16_t(std::atoi(argv[2]));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint16_t numLock = XCB_MOD_MASK_2, capsLock = XCB_MOD_MASK_LOCK;
    for (const uint16_t locks : { uint16_t(0), numLock, capsLock, uint16_t(numLock | capsLock) }) {
        xcb_generic_error_t *error = xcb_request_check(connection,
            xcb_grab_key_checked(connection, 1, root, uint16_t(modifiers | locks), keycode,
                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        if (error) {
            std::fprintf(stderr, "%s: the server refused the grab\n", argv[0]);
            return 1;
        }
    }
    std::printf("grabbed\n");
    std::fflush(stdout);
    pause();
    return 0;
}
