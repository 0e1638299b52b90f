/*
 * Finds keys and converts modifier masks with two constant tables. Each key lookup is a linear
 * search over one column through findPosition(), and the two keycode converters then read the
 * other code from the row found. Each modifier converter is translate() with a different pair of
 * columns. A miss is an empty optional and not 0, because 0 is the macOS code of A. Nothing here
 * changes at run time, so results depend on the arguments alone.
 */
#include "settings/keycodetable.h"

#include <algorithm>
#include <array>

namespace KeyCodeTable {

namespace {

    // clang-format off
    constexpr auto table = std::to_array<KeyPosition>({
        { 0, 30, Qt::Key_A, "A" },           { 1, 31, Qt::Key_S, "S" },
        { 2, 32, Qt::Key_D, "D" },           { 3, 33, Qt::Key_F, "F" },
        { 4, 35, Qt::Key_H, "H" },           { 5, 34, Qt::Key_G, "G" },
        { 6, 44, Qt::Key_Z, "Z" },           { 7, 45, Qt::Key_X, "X" },
        { 8, 46, Qt::Key_C, "C" },           { 9, 47, Qt::Key_V, "V" },
        { 11, 48, Qt::Key_B, "B" },          { 12, 16, Qt::Key_Q, "Q" },
        { 13, 17, Qt::Key_W, "W" },          { 14, 18, Qt::Key_E, "E" },
        { 15, 19, Qt::Key_R, "R" },          { 16, 21, Qt::Key_Y, "Y" },
        { 17, 20, Qt::Key_T, "T" },          { 18, 2, Qt::Key_1, "1" },
        { 19, 3, Qt::Key_2, "2" },           { 20, 4, Qt::Key_3, "3" },
        { 21, 5, Qt::Key_4, "4" },           { 22, 7, Qt::Key_6, "6" },
        { 23, 6, Qt::Key_5, "5" },           { 24, 13, Qt::Key_Equal, "=" },
        { 25, 10, Qt::Key_9, "9" },          { 26, 8, Qt::Key_7, "7" },
        { 27, 12, Qt::Key_Minus, "-" },      { 28, 9, Qt::Key_8, "8" },
        { 29, 11, Qt::Key_0, "0" },          { 30, 27, Qt::Key_BracketRight, "]" },
        { 31, 24, Qt::Key_O, "O" },          { 32, 22, Qt::Key_U, "U" },
        { 33, 26, Qt::Key_BracketLeft, "[" },{ 34, 23, Qt::Key_I, "I" },
        { 35, 25, Qt::Key_P, "P" },          { 36, 28, Qt::Key_Return, "Return" },
        { 37, 38, Qt::Key_L, "L" },          { 38, 36, Qt::Key_J, "J" },
        { 39, 40, Qt::Key_Apostrophe, "'" }, { 40, 37, Qt::Key_K, "K" },
        { 41, 39, Qt::Key_Semicolon, ";" },  { 42, 43, Qt::Key_Backslash, "\\" },
        { 43, 51, Qt::Key_Comma, "," },      { 44, 53, Qt::Key_Slash, "/" },
        { 45, 49, Qt::Key_N, "N" },          { 46, 50, Qt::Key_M, "M" },
        { 47, 52, Qt::Key_Period, "." },     { 48, 15, Qt::Key_Tab, "Tab" },
        { 49, 57, Qt::Key_Space, "Space" },  { 50, 41, Qt::Key_QuoteLeft, "`" },
        { 51, 14, Qt::Key_Backspace, "Backspace" },
        { 53, 1, Qt::Key_Escape, "Esc" },
        { 96, 63, Qt::Key_F5, "F5" },        { 97, 64, Qt::Key_F6, "F6" },
        { 98, 65, Qt::Key_F7, "F7" },        { 99, 61, Qt::Key_F3, "F3" },
        { 100, 66, Qt::Key_F8, "F8" },       { 101, 67, Qt::Key_F9, "F9" },
        { 103, 87, Qt::Key_F11, "F11" },     { 109, 68, Qt::Key_F10, "F10" },
        { 111, 88, Qt::Key_F12, "F12" },     { 115, 102, Qt::Key_Home, "Home" },
        { 116, 104, Qt::Key_PageUp, "PgUp" },{ 117, 111, Qt::Key_Delete, "Del" },
        { 118, 62, Qt::Key_F4, "F4" },       { 119, 107, Qt::Key_End, "End" },
        { 120, 60, Qt::Key_F2, "F2" },       { 121, 109, Qt::Key_PageDown, "PgDown" },
        { 122, 59, Qt::Key_F1, "F1" },       { 123, 105, Qt::Key_Left, "Left" },
        { 124, 106, Qt::Key_Right, "Right" },{ 125, 108, Qt::Key_Down, "Down" },
        { 126, 103, Qt::Key_Up, "Up" },
    });
    // clang-format on

    // Qt maps the Mac's Command key to Ctrl and its Control key to Meta; so do we.
    struct ModifierBit {
        // One modifier in three encodings. translate() selects the columns by member pointer, so
        // all three fields need the same type.
        quint32 carbon;
        quint32 x11;
        quint32 qt;
    };

    constexpr std::array<ModifierBit, 4> modifierBits { {
        { commandKey, x11ControlMask, Qt::ControlModifier },
        { shiftKey, x11ShiftMask, Qt::ShiftModifier },
        { optionKey, x11Mod1Mask, Qt::AltModifier },
        { controlKey, x11Mod4Mask, Qt::MetaModifier },
    } };

    // Sets the target bit for each source bit that has a row, so bits without one vanish. For
    // example, the X11 mask 0x14 (Control and NumLock) becomes 0x100, commandKey alone. Swapping
    // from and to reverses the translation.
    quint32 translate(quint32 mask, quint32 ModifierBit::*from, quint32 ModifierBit::*to)
    {
        quint32 translated = 0;
        for (const ModifierBit &bit : modifierBits) {
            if (mask & bit.*from) {
                translated |= bit.*to;
            }
        }
        return translated;
    }

    // Returns a copy of the first matching row. Each code and key occurs once in its column, so
    // the order of the rows does not affect the result.
    template <typename Predicate> std::optional<KeyPosition> findPosition(Predicate matches)
    {
        const auto found = std::find_if(table.begin(), table.end(), matches);
        if (found == table.end()) {
            return std::nullopt;
        }
        return *found;
    }

} // namespace

std::span<const KeyPosition> positions() { return table; }

std::optional<KeyPosition> positionForMacKeyCode(quint32 macKeyCode)
{
    return findPosition([=](const KeyPosition &p) { return p.macKeyCode == macKeyCode; });
}

// A has evdev code 30 and is matched by keycode 38. Adding the offset to the row, instead of
// subtracting it from the argument, keeps keycodes below 8 from wrapping around in unsigned
// arithmetic.
std::optional<KeyPosition> positionForX11Keycode(quint32 x11Keycode)
{
    return findPosition(
        [=](const KeyPosition &p) { return p.evdevCode + x11KeycodeOffset == x11Keycode; });
}

// Characters a US layout gives only with Shift, such as '!', and the keypad's Qt::Key_Enter have
// no row and give none.
std::optional<KeyPosition> positionForUsKey(int qtKey)
{
    return findPosition([=](const KeyPosition &p) { return p.usKey == qtKey; });
}

// For example K, macOS code 40, has evdev code 37 and gives X11 keycode 45.
std::optional<quint32> x11Keycode(quint32 macKeyCode)
{
    const auto position = positionForMacKeyCode(macKeyCode);
    if (!position) {
        return std::nullopt;
    }
    return position->evdevCode + x11KeycodeOffset;
}

std::optional<quint32> macKeyCode(quint32 x11Keycode)
{
    const auto position = positionForX11Keycode(x11Keycode);
    if (!position) {
        return std::nullopt;
    }
    return position->macKeyCode;
}

quint32 carbonModifiers(Qt::KeyboardModifiers modifiers)
{
    return translate(
        static_cast<quint32>(modifiers.toInt()), &ModifierBit::qt, &ModifierBit::carbon);
}

Qt::KeyboardModifiers qtModifiers(quint32 carbonMask)
{
    // The highest Qt bit in the table is Meta's 0x10000000, so the cast to int cannot turn
    // negative.
    return Qt::KeyboardModifiers::fromInt(
        static_cast<int>(translate(carbonMask, &ModifierBit::carbon, &ModifierBit::qt)));
}

quint16 x11Modifiers(quint32 carbonMask)
{
    // The x11 column's bits add up to at most 0x4D, so narrowing to 16 bits loses nothing.
    return static_cast<quint16>(translate(carbonMask, &ModifierBit::carbon, &ModifierBit::x11));
}

quint32 carbonModifiersFromX11(quint16 x11Mask)
{
    return translate(x11Mask, &ModifierBit::x11, &ModifierBit::carbon);
}

} // namespace KeyCodeTable
