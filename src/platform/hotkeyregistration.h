#pragma once

// What became of the last request to hold the global shortcut.
enum class HotkeyRegistration {
    // No shortcut was asked for.
    None,
    Registered,
    // Another program holds the combination (X11 BadAccess).
    Taken,
    // The key has no X11 keycode, or the server refused the grab for another reason.
    Refused,
    // No X11 connection (Wayland, offscreen): the desktop's own shortcut settings run
    // `tovanel --toggle` instead.
    Unavailable,
};
