#pragma once

#include <Qt>
#include <QtGlobal>

#include <optional>
#include <span>

// Stored shortcuts name keys by their macOS virtual key code (a key position, independent of the
// keyboard layout) and modifiers by the Carbon mask, so preferences move between machines
// unchanged. This table translates both to and from what X11 (and Qt) speak.
namespace KeyCodeTable {

// Carbon modifier bits.
inline constexpr quint32 commandKey = 1U << 8;
inline constexpr quint32 shiftKey = 1U << 9;
inline constexpr quint32 optionKey = 1U << 11;
inline constexpr quint32 controlKey = 1U << 12;

// X11 core modifier bits (the values of xcb_mod_mask_t).
inline constexpr quint16 x11ShiftMask = 1U << 0;
inline constexpr quint16 x11LockMask = 1U << 1;
inline constexpr quint16 x11ControlMask = 1U << 2;
inline constexpr quint16 x11Mod1Mask = 1U << 3; // Alt
inline constexpr quint16 x11Mod2Mask = 1U << 4; // NumLock
inline constexpr quint16 x11Mod4Mask = 1U << 6; // Super

// X11 keycodes are Linux evdev codes shifted by 8.
inline constexpr quint32 x11KeycodeOffset = 8;

// One physical key of the ANSI layout. usKey is what the key types on a US layout without
// modifiers; name is how the desktop writes it in a shortcut ("Esc", "PgUp", "K").
struct KeyPosition {
    quint32 macKeyCode;
    quint32 evdevCode;
    Qt::Key usKey;
    const char *name;
};

std::span<const KeyPosition> positions();

std::optional<KeyPosition> positionForMacKeyCode(quint32 macKeyCode);
std::optional<KeyPosition> positionForX11Keycode(quint32 x11Keycode);
// Fallback for key events that carry no scan code (synthetic events); matches the US key.
std::optional<KeyPosition> positionForUsKey(int qtKey);

std::optional<quint32> x11Keycode(quint32 macKeyCode);
std::optional<quint32> macKeyCode(quint32 x11Keycode);

// Command <-> Ctrl, Option <-> Alt, Control <-> Meta (Super), Shift <-> Shift. Other bits are
// dropped in both directions: Caps Lock and NumLock never count as part of a shortcut.
// carbonModifiers is the recorder's encoding of a key event's modifiers.
quint32 carbonModifiers(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers qtModifiers(quint32 carbonMask);
quint16 x11Modifiers(quint32 carbonMask);
quint32 carbonModifiersFromX11(quint16 x11Mask);

} // namespace KeyCodeTable
