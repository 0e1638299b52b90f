#pragma once

#include <QString>
#include <Qt>

#include <optional>

// The system-wide shortcut as it is stored: keyCode is the macOS virtual key code of the key
// position and carbonModifiers the Carbon modifier mask (see KeyCodeTable for both); display is
// the text the settings window shows. Equal only when all three fields are equal.
struct GlobalShortcut {
    quint32 keyCode = 0;
    quint32 carbonModifiers = 0;
    QString display;

    friend bool operator==(const GlobalShortcut &, const GlobalShortcut &) = default;
};

// The parts of a QKeyEvent a shortcut is built from.
struct KeyPress {
    int key = 0; // QKeyEvent::key()
    Qt::KeyboardModifiers modifiers; // QKeyEvent::modifiers()
    quint32 nativeScanCode = 0; // QKeyEvent::nativeScanCode(): the X11 keycode; 0 when unknown
};

// Turning a key press into a shortcut. The key position comes from the scan code; a press without
// one (a synthetic event) is placed by its key on the US layout.
namespace Shortcut {

// The macOS key code of the pressed position; none for keys outside KeyCodeTable.
std::optional<quint32> keyCode(const KeyPress &press);

// The Carbon mask of Ctrl, Shift, Alt and Meta; every other modifier is ignored.
quint32 carbonModifiers(Qt::KeyboardModifiers modifiers);

// "↩", "⇥", "Space", "←", "→", "↓", "↑" for Return, Tab, Space and the arrows; otherwise what the
// key types, upper-cased, or its name ("F5", "Esc"); "?" for a key with neither.
QString keyLabel(const KeyPress &press);

// The desktop's text for the combination, as QKeySequence::NativeText writes it on Linux:
// modifiers in the order Meta, Ctrl, Alt, Shift, then the key ("Ctrl+Alt+K", "Ctrl+Shift+Space").
QString display(const KeyPress &press);

// None when the key has no stored key code (keypad, media keys, a lone modifier).
std::optional<GlobalShortcut> fromKeyPress(const KeyPress &press);

} // namespace Shortcut
