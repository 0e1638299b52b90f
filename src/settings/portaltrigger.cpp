/*
 * Builds the trigger text in two steps: the stored key code is looked up as a US-layout key, and
 * that key is turned into a keysym name. The name is settled first, so an unknown key code returns
 * empty before the modifiers are looked at. Key code 40 with mask 0x900 (command and option) gives
 * "CTRL+ALT+k".
 */
#include "settings/portaltrigger.h"

#include "settings/keycodetable.h"

#include <QStringList>

namespace {

struct KeysymName {
    Qt::Key key;
    const char *keysym;
};

// Keys whose keysym is not what they type in lower case.
constexpr KeysymName keysymNames[] {
    { Qt::Key_Return, "Return" },
    { Qt::Key_Tab, "Tab" },
    { Qt::Key_Space, "space" },
    { Qt::Key_Backspace, "BackSpace" },
    { Qt::Key_Escape, "Escape" },
    { Qt::Key_Delete, "Delete" },
    { Qt::Key_Home, "Home" },
    { Qt::Key_End, "End" },
    { Qt::Key_PageUp, "Prior" },
    { Qt::Key_PageDown, "Next" },
    { Qt::Key_Left, "Left" },
    { Qt::Key_Right, "Right" },
    { Qt::Key_Up, "Up" },
    { Qt::Key_Down, "Down" },
    { Qt::Key_Equal, "equal" },
    { Qt::Key_Minus, "minus" },
    { Qt::Key_BracketLeft, "bracketleft" },
    { Qt::Key_BracketRight, "bracketright" },
    { Qt::Key_Apostrophe, "apostrophe" },
    { Qt::Key_Semicolon, "semicolon" },
    { Qt::Key_Backslash, "backslash" },
    { Qt::Key_Comma, "comma" },
    { Qt::Key_Slash, "slash" },
    { Qt::Key_Period, "period" },
    { Qt::Key_QuoteLeft, "grave" },
};

QString keysym(Qt::Key key)
{
    for (const KeysymName &name : keysymNames) {
        if (name.key == key) {
            return QString::fromLatin1(name.keysym);
        }
    }
    // Qt numbers these keys by their upper-case ASCII character; the keysym has to be lower case,
    // as a capital would name the shifted letter. Digits pass through toLower() unchanged.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return QString(QChar(key)).toLower();
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        // Qt's function keys are consecutive, so Qt::Key_F5 is Qt::Key_F1 + 4 and gives "F5".
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    }
    return {};
}

} // namespace

QString portalTrigger(const GlobalShortcut &shortcut)
{
    const auto position = KeyCodeTable::positionForMacKeyCode(shortcut.keyCode);
    const QString key = position ? keysym(position->usKey) : QString();
    // Without this check the result would be modifiers with an empty last part, such as "CTRL+".
    if (key.isEmpty()) {
        return {};
    }
    QStringList parts;
    const quint32 modifiers = shortcut.carbonModifiers;
    if (modifiers & KeyCodeTable::commandKey) {
        parts << QStringLiteral("CTRL");
    }
    if (modifiers & KeyCodeTable::optionKey) {
        parts << QStringLiteral("ALT");
    }
    if (modifiers & KeyCodeTable::shiftKey) {
        parts << QStringLiteral("SHIFT");
    }
    if (modifiers & KeyCodeTable::controlKey) {
        parts << QStringLiteral("LOGO");
    }
    parts << key;
    return parts.join(u'+');
}
