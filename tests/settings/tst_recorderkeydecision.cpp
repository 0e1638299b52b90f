/*
 * Tests the decision a shortcut recorder makes for one key press: ignore it and keep listening,
 * cancel, clear, or record a shortcut. Each row gives the key, modifiers and scan code with the
 * expected action, and for Record also the shortcut. Ctrl, Alt or Meta makes a key recordable
 * provided it has a stored code. Without them only Escape and Backspace do anything, and Shift
 * takes that meaning away.
 */
#include "settings/recorderkeydecision.h"

#include <QtTest>

// Lets the action be a column type of the data table.
Q_DECLARE_METATYPE(RecorderKeyAction)

namespace {

// X11 keycodes of the key positions used below.
constexpr quint32 a = 38, k = 45, escape = 9, backspace = 22, leftShift = 50, leftCtrl = 37,
                  keypad1 = 87;

constexpr Qt::KeyboardModifiers none;
constexpr Qt::KeyboardModifiers shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

} // namespace

class TestRecorderKeyDecision : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decides_data();
    void decides();
};

// Rows that do not record fill the last three columns with 0, 0 and an empty text, which decides()
// does not read into a comparison.
void TestRecorderKeyDecision::decides_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<RecorderKeyAction>("action");
    // For Record: the stored key code, Carbon mask and display text.
    QTest::addColumn<quint32>("keyCode");
    QTest::addColumn<quint32>("carbon");
    QTest::addColumn<QString>("display");

    const auto ignored = RecorderKeyAction::Ignore;
    const auto record = RecorderKeyAction::Record;
    QTest::newRow("A is ignored") << int(Qt::Key_A) << none << a << ignored << 0U << 0U << "";
    QTest::newRow("Shift+A is ignored")
        << int(Qt::Key_A) << shift << a << ignored << 0U << 0U << "";
    // Shift counts once Ctrl is held with it: 256 + 512 = 768.
    QTest::newRow("Ctrl+Shift+A is recorded")
        << int(Qt::Key_A) << (ctrl | shift) << a << record << 0U << 768U << "Ctrl+Shift+A";
    QTest::newRow("Ctrl+Alt+K is recorded") << int(Qt::Key_K) << (ctrl | Qt::AltModifier) << k
                                            << record << 40U << 2304U << "Ctrl+Alt+K";
    QTest::newRow("Meta+K is recorded") << int(Qt::Key_K) << Qt::KeyboardModifiers(Qt::MetaModifier)
                                        << k << record << 40U << 4096U << "Meta+K";
    QTest::newRow("Escape cancels")
        << int(Qt::Key_Escape) << none << escape << RecorderKeyAction::Cancel << 0U << 0U << "";
    // With Ctrl held, Escape is a key like any other and must not end the recording.
    QTest::newRow("Ctrl+Escape is recorded")
        << int(Qt::Key_Escape) << ctrl << escape << record << 53U << 256U << "Ctrl+Esc";
    // Neither a cancel nor a shortcut: Shift alone is not enough to record, and only the plain key
    // cancels.
    QTest::newRow("Shift+Escape is ignored")
        << int(Qt::Key_Escape) << shift << escape << ignored << 0U << 0U << "";
    QTest::newRow("Backspace clears") << int(Qt::Key_Backspace) << none << backspace
                                      << RecorderKeyAction::Clear << 0U << 0U << "";
    QTest::newRow("Shift+Backspace is ignored")
        << int(Qt::Key_Backspace) << shift << backspace << ignored << 0U << 0U << "";
    QTest::newRow("Ctrl+Backspace is recorded")
        << int(Qt::Key_Backspace) << ctrl << backspace << record << 51U << 256U << "Ctrl+Backspace";
    // Caps Lock or the keypad flag held along do not make a plain key a shortcut, nor spoil one.
    QTest::newRow("keypad flag alone is ignored")
        << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::KeypadModifier) << a << ignored << 0U << 0U
        << "";
    QTest::newRow("Escape with the keypad flag cancels")
        << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::KeypadModifier) << escape
        << RecorderKeyAction::Cancel << 0U << 0U << "";
    // Pressing Ctrl is itself a key press with the Ctrl modifier set, so the modifier test alone
    // would let it through; it is ignored because a modifier key has no stored code.
    QTest::newRow("Ctrl alone keeps listening")
        << int(Qt::Key_Control) << ctrl << leftCtrl << ignored << 0U << 0U << "";
    QTest::newRow("Shift alone keeps listening")
        << int(Qt::Key_Shift) << shift << leftShift << ignored << 0U << 0U << "";
    // Ctrl is held, but keypad 1 has no place in the key code table, so there is nothing to store
    // even though Qt reports Key_1.
    QTest::newRow("Ctrl+keypad 1 has no stored code")
        << int(Qt::Key_1) << (ctrl | Qt::KeypadModifier) << keypad1 << ignored << 0U << 0U << "";
}

void TestRecorderKeyDecision::decides()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(RecorderKeyAction, action);
    QFETCH(quint32, keyCode);
    QFETCH(quint32, carbon);
    QFETCH(QString, display);

    const RecorderKeyDecision decision = decideRecorderKey(KeyPress { key, modifiers, scanCode });
    QCOMPARE(decision.action, action);
    if (action == RecorderKeyAction::Record) {
        QCOMPARE(decision.shortcut, (GlobalShortcut { keyCode, carbon, display }));
    } else {
        // A shortcut is present only together with Record, so the other actions must leave it
        // empty.
        QCOMPARE(decision.shortcut, std::nullopt);
    }
}

QTEST_GUILESS_MAIN(TestRecorderKeyDecision)
#include "tst_recorderkeydecision.moc"
