/*
 * Turns a key press into a stored shortcut along two separate paths. The key code goes through
 * position(), which prefers the scan code, while the display text goes through keyName(), which
 * prefers the key the layout produced. The two can therefore differ: on a German layout the key
 * right of T gives scan code 29 and Qt::Key_Z, stored as code 16 (the US Y position) but shown as
 * "Z". The functions keep no state between calls.
 */
#include "settings/globalshortcut.h"

#include "settings/keycodetable.h"

#include <QChar>

#include <array>

namespace Shortcut {

namespace {

    constexpr quint32 returnKeyCode = 36;
    constexpr quint32 tabKeyCode = 48;
    constexpr quint32 spaceKeyCode = 49;
    constexpr quint32 leftKeyCode = 123;
    constexpr quint32 rightKeyCode = 124;
    constexpr quint32 downKeyCode = 125;
    constexpr quint32 upKeyCode = 126;

    struct ModifierName {
        Qt::KeyboardModifier modifier;
        const char *name;
    };

    // Qt's order and words for shortcuts on X11 desktops.
    constexpr std::array<ModifierName, 4> modifierNames { {
        { Qt::MetaModifier, "Meta" },
        { Qt::ControlModifier, "Ctrl" },
        { Qt::AltModifier, "Alt" },
        { Qt::ShiftModifier, "Shift" },
    } };

    std::optional<KeyCodeTable::KeyPosition> position(const KeyPress &press)
    {
        // A scan code outside the table ends the search here with none; falling back to the key
        // would give a keypad digit the code of the same digit in the top row.
        if (press.nativeScanCode != 0) {
            return KeyCodeTable::positionForX11Keycode(press.nativeScanCode);
        }
        return KeyCodeTable::positionForUsKey(press.key);
    }

    bool isPrintable(int key)
    {
        // Qt numbers its special keys from Qt::Key_Escape upward; below that a key value is the
        // Unicode code point of its character.
        return key > ' ' && key < Qt::Key_Escape && QChar::isPrint(static_cast<char32_t>(key));
    }

    // The event's key names the key, so the text follows the user's layout; the position
    // names keys Qt reports oddly (Shift+Tab arrives as Backtab) or not at all (dead keys).
    QString keyName(const KeyPress &press)
    {
        if (const auto named = KeyCodeTable::positionForUsKey(press.key)) {
            return QString::fromLatin1(named->name);
        }
        // Reached by characters that are no unshifted US key: Shift+1 on a US layout arrives as
        // '!' and is shown so.
        if (isPrintable(press.key)) {
            const char32_t character = static_cast<char32_t>(press.key);
            return QString::fromUcs4(&character, 1).toUpper();
        }
        if (const auto pressed = position(press)) {
            return QString::fromLatin1(pressed->name);
        }
        return QStringLiteral("?");
    }

} // namespace

std::optional<quint32> keyCode(const KeyPress &press)
{
    const auto pressed = position(press);
    if (!pressed) {
        return std::nullopt;
    }
    return pressed->macKeyCode;
}

quint32 carbonModifiers(Qt::KeyboardModifiers modifiers)
{
    return KeyCodeTable::carbonModifiers(modifiers);
}

QString keyLabel(const KeyPress &press)
{
    // The fallback equals no case label, so a press without a code gets its name from keyName().
    switch (keyCode(press).value_or(quint32(-1))) {
    case returnKeyCode:
        return QStringLiteral("↩");
    case tabKeyCode:
        return QStringLiteral("⇥");
    case spaceKeyCode:
        return QStringLiteral("Space");
    case leftKeyCode:
        return QStringLiteral("←");
    case rightKeyCode:
        return QStringLiteral("→");
    case downKeyCode:
        return QStringLiteral("↓");
    case upKeyCode:
        return QStringLiteral("↑");
    default:
        return keyName(press);
    }
}

QString display(const KeyPress &press)
{
    QString text;
    for (const ModifierName &modifier : modifierNames) {
        if (press.modifiers.testFlag(modifier.modifier)) {
            text += QLatin1String(modifier.name) + QLatin1Char('+');
        }
    }
    return text + keyName(press);
}

std::optional<GlobalShortcut> fromKeyPress(const KeyPress &press)
{
    const auto code = keyCode(press);
    if (!code) {
        return std::nullopt;
    }
    return GlobalShortcut { *code, carbonModifiers(press.modifiers), display(press) };
}

} // namespace Shortcut
