/*
 * Tests how a key press becomes a stored shortcut: a Mac key code, a Carbon modifier mask and a
 * text to show. A KeyPress carries the Qt key, the Qt modifiers and the X11 scan code, and the
 * tables give these with the results expected from the Shortcut functions. The scan code tells
 * which physical key is stored, while the Qt key mostly supplies the name. The cases where the two
 * disagree, or where one is missing, are the ones to keep in mind when changing the conversion.
 */
#include "settings/globalshortcut.h"

#include <QtTest>

// X11 keycodes of a few key positions.
namespace X11 {
// These are evdev codes plus 8, so k = 45 is evdev 37. returnKey and del are spelled that way
// because return and delete are C++ keywords.
constexpr quint32 q = 24, a = 38, k = 45, one = 10, comma = 59, tab = 23, space = 65,
                  returnKey = 36, escape = 9, backspace = 22, del = 119, left = 113, right = 114,
                  down = 116, up = 111, f5 = 71, pageDown = 117, grave = 49, leftCtrl = 37,
                  keypad1 = 87;
}

constexpr Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
constexpr Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

class TestGlobalShortcut : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void carbonModifiersFromQt_data();
    void carbonModifiersFromQt();
    void builtFromKeyPress_data();
    void builtFromKeyPress();
    void keysWithoutStoredCodeBuildNothing_data();
    void keysWithoutStoredCodeBuildNothing();
    void keyLabel_data();
    void keyLabel();
};

// The masks follow the role of a key and not its label: Qt's Ctrl becomes Carbon's Command bit and
// Meta becomes Carbon's Control bit.
void TestGlobalShortcut::carbonModifiersFromQt_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("none") << Qt::KeyboardModifiers() << 0U;
    QTest::newRow("Ctrl is Command") << Qt::KeyboardModifiers(Qt::ControlModifier) << 256U;
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 512U;
    QTest::newRow("Alt is Option") << Qt::KeyboardModifiers(Qt::AltModifier) << 2048U;
    QTest::newRow("Meta is Control") << Qt::KeyboardModifiers(Qt::MetaModifier) << 4096U;
    // The keypad flag has no Carbon bit, so it must vanish and leave Ctrl's 256 alone.
    QTest::newRow("keypad ignored") << (Qt::KeypadModifier | Qt::ControlModifier) << 256U;
    // 256 + 512 + 2048 + 4096 = 6912.
    QTest::newRow("all four") << (ctrlShift | Qt::AltModifier | Qt::MetaModifier) << 6912U;
}

void TestGlobalShortcut::carbonModifiersFromQt()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(quint32, expected);
    QCOMPARE(Shortcut::carbonModifiers(modifiers), expected);
}

// Columns key, modifiers and scanCode are the input; keyCode, carbon and display are the result.
// The numbers differ between the two sides for the same key: K is X11 keycode 45 and Mac key code
// 40.
void TestGlobalShortcut::builtFromKeyPress_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<quint32>("keyCode");
    QTest::addColumn<quint32>("carbon");
    QTest::addColumn<QString>("display");

    const auto all = ctrlShift | Qt::AltModifier | Qt::MetaModifier;
    // 2304 is Ctrl's 256 plus Alt's 2048.
    QTest::newRow("Ctrl+Alt+K") << int(Qt::Key_K) << ctrlAlt << X11::k << 40U << 2304U
                                << "Ctrl+Alt+K";
    QTest::newRow("Ctrl+Shift+Space")
        << int(Qt::Key_Space) << ctrlShift << X11::space << 49U << 768U << "Ctrl+Shift+Space";
    // The text has a fixed order, Meta, Ctrl, Alt, Shift, then the key, whatever order the flags
    // were combined in.
    QTest::newRow("modifier order Meta Ctrl Alt Shift")
        << int(Qt::Key_F5) << all << X11::f5 << 96U << 6912U << "Meta+Ctrl+Alt+Shift+F5";
    QTest::newRow("Meta+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::MetaModifier)
                                 << X11::returnKey << 36U << 4096U << "Meta+Return";
    QTest::newRow("Ctrl+Esc") << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ControlModifier)
                              << X11::escape << 53U << 256U << "Ctrl+Esc";
    QTest::newRow("Ctrl+Alt+Backspace") << int(Qt::Key_Backspace) << ctrlAlt << X11::backspace
                                        << 51U << 2304U << "Ctrl+Alt+Backspace";
    QTest::newRow("Ctrl+Alt+Del") << int(Qt::Key_Delete) << ctrlAlt << X11::del << 117U << 2304U
                                  << "Ctrl+Alt+Del";
    QTest::newRow("Ctrl+Alt+PgDown")
        << int(Qt::Key_PageDown) << ctrlAlt << X11::pageDown << 121U << 2304U << "Ctrl+Alt+PgDown";
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier)
                               << X11::left << 123U << 256U << "Ctrl+Left";
    QTest::newRow("Ctrl+Alt+comma")
        << int(Qt::Key_Comma) << ctrlAlt << X11::comma << 43U << 2304U << "Ctrl+Alt+,";
    QTest::newRow("Ctrl+Alt+grave")
        << int(Qt::Key_QuoteLeft) << ctrlAlt << X11::grave << 50U << 2304U << "Ctrl+Alt+`";
    // Shift turns the 1 key into Key_Exclam. The scan code still gives 18, the position of the 1
    // key, while the display keeps the typed "!".
    QTest::newRow("shifted digit shows what it types")
        << int(Qt::Key_Exclam) << ctrlShift << X11::one << 18U << 768U << "Ctrl+Shift+!";
    // Qt reports Shift+Tab as its own key, Key_Backtab. The display must still say Tab, since
    // Shift is already named before it.
    QTest::newRow("Shift+Tab arrives as Backtab")
        << int(Qt::Key_Backtab) << ctrlShift << X11::tab << 48U << 768U << "Ctrl+Shift+Tab";
    // The two sources disagree on purpose: the position is Q, so 12 is stored, but the user sees
    // the A printed on the key.
    QTest::newRow("AZERTY: A typed on the Q position")
        << int(Qt::Key_A) << ctrlAlt << X11::q << 12U << 2304U << "Ctrl+Alt+A";
    // For such letters Qt uses the Unicode code point as the key. 0x43B is the small letter, which
    // the display shows as a capital.
    QTest::newRow("Cyrillic layout names its letter")
        << 0x43B << ctrlAlt << X11::k << 40U << 2304U << QStringLiteral("Ctrl+Alt+Л");
    // A dead key types nothing by itself, so its name is taken from position 49, the grave key.
    QTest::newRow("dead key named by its position")
        << int(Qt::Key_Dead_Grave) << ctrlAlt << X11::grave << 50U << 2304U << "Ctrl+Alt+`";
    // A scan code of 0 means that the position is unknown; the code is then found from the Qt key,
    // K giving 40.
    QTest::newRow("synthetic event without scan code")
        << int(Qt::Key_K) << ctrlAlt << 0U << 40U << 2304U << "Ctrl+Alt+K";
}

void TestGlobalShortcut::builtFromKeyPress()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(quint32, keyCode);
    QFETCH(quint32, carbon);
    QFETCH(QString, display);

    const KeyPress press { key, modifiers, scanCode };
    QCOMPARE(Shortcut::display(press), display);
    // The extra parentheses keep the preprocessor from splitting the braced list into separate
    // macro arguments at its commas.
    QCOMPARE(Shortcut::fromKeyPress(press), (GlobalShortcut { keyCode, carbon, display }));
}

void TestGlobalShortcut::keysWithoutStoredCodeBuildNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<quint32>("scanCode");
    // Qt reports Key_1 for the keypad as well. The scan code 87 is known but has no stored code,
    // and falling back to the Qt key would wrongly store the 1 of the digit row.
    QTest::newRow("keypad 1") << int(Qt::Key_1) << X11::keypad1;
    QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << X11::leftCtrl;
    // With scan code 0 only the Qt key is left to go by, and neither this key nor the next one
    // leads to a code.
    QTest::newRow("unknown without scan code") << int(Qt::Key_unknown) << 0U;
    QTest::newRow("media key without scan code") << int(Qt::Key_VolumeUp) << 0U;
}

void TestGlobalShortcut::keysWithoutStoredCodeBuildNothing()
{
    QFETCH(int, key);
    QFETCH(quint32, scanCode);
    // Ctrl and Alt are held in each row, so a missing result comes from the key and not from
    // missing modifiers.
    const KeyPress press { key, Qt::ControlModifier | Qt::AltModifier, scanCode };
    QCOMPARE(Shortcut::fromKeyPress(press), std::nullopt);
    QCOMPARE(Shortcut::keyCode(press), std::nullopt);
}

// The label names the key alone. Some keys get a symbol, others fall back to the name used in the
// display text, and "?" is the last resort.
void TestGlobalShortcut::keyLabel_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<QString>("label");
    QTest::newRow("Return") << int(Qt::Key_Return) << X11::returnKey << QStringLiteral("↩");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << X11::tab << QStringLiteral("⇥");
    QTest::newRow("Backtab is still Tab")
        << int(Qt::Key_Backtab) << X11::tab << QStringLiteral("⇥");
    QTest::newRow("Space") << int(Qt::Key_Space) << X11::space << QStringLiteral("Space");
    QTest::newRow("Left") << int(Qt::Key_Left) << X11::left << QStringLiteral("←");
    QTest::newRow("Right") << int(Qt::Key_Right) << X11::right << QStringLiteral("→");
    QTest::newRow("Down") << int(Qt::Key_Down) << X11::down << QStringLiteral("↓");
    QTest::newRow("Up") << int(Qt::Key_Up) << X11::up << QStringLiteral("↑");
    QTest::newRow("letter") << int(Qt::Key_K) << X11::k << QStringLiteral("K");
    // 0xE9 is the small é; the label follows the typed letter and not the A position given as scan
    // code.
    QTest::newRow("accented letter upper-cased") << 0xE9 << X11::a << QStringLiteral("É");
    QTest::newRow("Escape is not in the table")
        << int(Qt::Key_Escape) << X11::escape << QStringLiteral("Esc");
    QTest::newRow("function key") << int(Qt::Key_F5) << X11::f5 << QStringLiteral("F5");
    QTest::newRow("nothing to name") << int(Qt::Key_unknown) << 0U << QStringLiteral("?");
}

void TestGlobalShortcut::keyLabel()
{
    QFETCH(int, key);
    QFETCH(quint32, scanCode);
    QFETCH(QString, label);
    // Ctrl is held throughout, yet no expected label mentions it.
    QCOMPARE(Shortcut::keyLabel(KeyPress { key, Qt::ControlModifier, scanCode }), label);
}

QTEST_GUILESS_MAIN(TestGlobalShortcut)
#include "tst_globalshortcut.moc"
