/*
 * Tests the table that links Mac key codes, X11 keycodes and US keys, and the conversions between
 * Carbon, X11 and Qt modifier masks. One test walks the whole table and checks that the lookups
 * undo each other. Fixed pairs then pin down the actual numbers, because a table with two keys
 * swapped would still round-trip. The remaining tests cover codes that must have no counterpart
 * and modifier bits that must be dropped.
 */
#include "settings/keycodetable.h"

#include <QtTest>

#include <set>

using namespace KeyCodeTable;

class TestKeyCodeTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPositionRoundTrips();
    void knownPositions_data();
    void knownPositions();
    void keysOutsideTableHaveNoCode_data();
    void keysOutsideTableHaveNoCode();
    void modifierMapping_data();
    void modifierMapping();
    void lockModifiersAreDropped();
};

void TestKeyCodeTable::everyPositionRoundTrips()
{
    // Sets drop duplicates, so comparing their sizes with the table's size at the end shows
    // whether two positions share a code.
    std::set<quint32> macCodes;
    std::set<quint32> x11Codes;
    for (const KeyPosition &position : positions()) {
        const auto x11 = x11Keycode(position.macKeyCode);
        // Must come before the dereferences below: on failure it leaves the test and reports the
        // name of the position at fault.
        QVERIFY2(x11.has_value(), position.name);
        // An X11 keycode is the evdev code plus 8, so evdev 30 for A gives 38.
        QCOMPARE(*x11, position.evdevCode + 8);
        QCOMPARE(macKeyCode(*x11), std::optional<quint32>(position.macKeyCode));
        // If two positions had the same US key, the lookup could return only one of them and the
        // other would fail here.
        QCOMPARE(positionForUsKey(position.usKey)->macKeyCode, position.macKeyCode);
        macCodes.insert(position.macKeyCode);
        x11Codes.insert(*x11);
    }
    // Letters, digits, 11 punctuation keys, 5 editing keys, F1-F12, 5 navigation keys, arrows.
    QCOMPARE(positions().size(), std::size_t(26 + 10 + 11 + 5 + 12 + 5 + 4));
    // The table holds 73 positions, so each set must hold 73 codes as well.
    QCOMPARE(macCodes.size(), positions().size());
    QCOMPARE(x11Codes.size(), positions().size());
}

void TestKeyCodeTable::knownPositions_data()
{
    QTest::addColumn<quint32>("mac");
    QTest::addColumn<quint32>("x11");
    // X11 keycodes as xev reports them with the evdev driver.
    QTest::newRow("A") << 0U << 38U;
    QTest::newRow("S") << 1U << 39U;
    QTest::newRow("K") << 40U << 45U;
    QTest::newRow("Z") << 6U << 52U;
    QTest::newRow("1") << 18U << 10U;
    QTest::newRow("0") << 29U << 19U;
    QTest::newRow("minus") << 27U << 20U;
    QTest::newRow("grave") << 50U << 49U;
    QTest::newRow("Return") << 36U << 36U;
    QTest::newRow("Tab") << 48U << 23U;
    QTest::newRow("Space") << 49U << 65U;
    QTest::newRow("Delete (backspace)") << 51U << 22U;
    QTest::newRow("Escape") << 53U << 9U;
    QTest::newRow("F1") << 122U << 67U;
    QTest::newRow("F10") << 109U << 76U;
    // The X11 codes jump from 76 at F10 to 95 at F11, and the Mac codes of the function keys
    // follow no order, so neither can be computed by counting up from F1.
    QTest::newRow("F11") << 103U << 95U;
    QTest::newRow("F12") << 111U << 96U;
    QTest::newRow("Home") << 115U << 110U;
    QTest::newRow("Page Up") << 116U << 112U;
    QTest::newRow("Forward Delete") << 117U << 119U;
    QTest::newRow("End") << 119U << 115U;
    QTest::newRow("Page Down") << 121U << 117U;
    QTest::newRow("Left") << 123U << 113U;
    QTest::newRow("Right") << 124U << 114U;
    QTest::newRow("Down") << 125U << 116U;
    QTest::newRow("Up") << 126U << 111U;
}

void TestKeyCodeTable::knownPositions()
{
    QFETCH(quint32, mac);
    QFETCH(quint32, x11);
    QCOMPARE(x11Keycode(mac), std::optional<quint32>(x11));
    QCOMPARE(macKeyCode(x11), std::optional<quint32>(mac));
}

// The two columns of a row are unrelated codes, each looked up in its own direction; they share a
// row only to save space.
void TestKeyCodeTable::keysOutsideTableHaveNoCode_data()
{
    QTest::addColumn<quint32>("mac");
    QTest::addColumn<quint32>("x11");
    QTest::newRow("ISO section / Insert") << 10U << 118U;
    QTest::newRow("keypad enter / keypad 1") << 76U << 87U;
    QTest::newRow("gap / left Ctrl") << 52U << 37U;
    QTest::newRow("huge") << 4294967295U << 4294967295U;
    // Taking the offset of 8 from 7 in unsigned arithmetic would wrap round to 4294967295, so
    // small keycodes need to end up without a match too.
    QTest::newRow("below the evdev offset") << 200U << 7U;
}

void TestKeyCodeTable::keysOutsideTableHaveNoCode()
{
    QFETCH(quint32, mac);
    QFETCH(quint32, x11);
    QCOMPARE(x11Keycode(mac), std::nullopt);
    QCOMPARE(macKeyCode(x11), std::nullopt);
}

void TestKeyCodeTable::modifierMapping_data()
{
    QTest::addColumn<quint32>("carbon");
    QTest::addColumn<quint16>("x11");
    QTest::addColumn<Qt::KeyboardModifiers>("qt");
    QTest::newRow("none") << 0U << quint16(0) << Qt::KeyboardModifiers();
    QTest::newRow("Command = Ctrl")
        << 256U << x11ControlMask << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Shift") << 512U << x11ShiftMask << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Option = Alt") << 2048U << x11Mod1Mask << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Control = Meta")
        << 4096U << x11Mod4Mask << Qt::KeyboardModifiers(Qt::MetaModifier);
    // 2304 = 256 + 2048; combined masks are translated bit by bit.
    QTest::newRow("Command-Option") << 2304U << quint16(x11ControlMask | x11Mod1Mask)
                                    << (Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("all four") << 6912U
                              << quint16(x11ControlMask | x11ShiftMask | x11Mod1Mask | x11Mod4Mask)
                              << (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier
                                     | Qt::MetaModifier);
}

void TestKeyCodeTable::modifierMapping()
{
    QFETCH(quint32, carbon);
    QFETCH(quint16, x11);
    QFETCH(Qt::KeyboardModifiers, qt);
    // Each row is checked from Carbon to X11 and to Qt and back again, so the four modifiers must
    // map one to one.
    QCOMPARE(x11Modifiers(carbon), x11);
    QCOMPARE(carbonModifiersFromX11(x11), carbon);
    QCOMPARE(qtModifiers(carbon), qt);
    QCOMPARE(carbonModifiers(qt), carbon);
}

void TestKeyCodeTable::lockModifiersAreDropped()
{
    // An X11 state also carries locks such as Caps Lock and, by convention, Num Lock on Mod2. They
    // must not become part of a shortcut, so only Control survives, as Command.
    QCOMPARE(carbonModifiersFromX11(x11LockMask | x11Mod2Mask | x11ControlMask), commandKey);
    QCOMPARE(
        carbonModifiers(Qt::KeypadModifier | Qt::GroupSwitchModifier | Qt::AltModifier), optionKey);
    // Carbon's Caps Lock bit (1 << 10) and stray high bits never reach the grab.
    QCOMPARE(x11Modifiers((1U << 10) | (1U << 31) | shiftKey), x11ShiftMask);
    // The Caps Lock bit is dropped on the way to Qt too, which leaves Carbon's Control as Meta.
    QCOMPARE(qtModifiers((1U << 10) | controlKey), Qt::KeyboardModifiers(Qt::MetaModifier));
}

QTEST_GUILESS_MAIN(TestKeyCodeTable)
#include "tst_keycodetable.moc"
