/*
 * Tests the text that portalTrigger() builds from a stored shortcut: modifier names joined by plus
 * signs, then the keysym name of the key. The inputs are Mac key codes and Carbon masks, so each
 * row covers the translation of both.
 */
#include "settings/keycodetable.h"
#include "settings/portaltrigger.h"

#include <QTest>

using namespace KeyCodeTable;

class TestPortalTrigger final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trigger_data();
    void trigger();
};

void TestPortalTrigger::trigger_data()
{
    QTest::addColumn<quint32>("keyCode");
    QTest::addColumn<quint32>("modifiers");
    QTest::addColumn<QString>("trigger");
    // The letter is the lower-case keysym name, unlike the capital K of a display text.
    QTest::newRow("Command+Option+K") << 40U << (commandKey | optionKey) << "CTRL+ALT+k";
    QTest::newRow("Control (Super) + Space") << 49U << controlKey << "LOGO+space";
    QTest::newRow("every modifier, Return")
        << 36U << (commandKey | optionKey | shiftKey | controlKey) << "CTRL+ALT+SHIFT+LOGO+Return";
    QTest::newRow("a digit") << 18U << commandKey << "CTRL+1";
    QTest::newRow("punctuation by its keysym") << 47U << commandKey << "CTRL+period";
    // Mac key code 116 is Page Up, whose keysym is called Prior.
    QTest::newRow("page keys by their keysyms") << 116U << shiftKey << "SHIFT+Prior";
    QTest::newRow("a function key alone") << 122U << 0U << "F1";
    // A key without a known position gives an empty text, not the modifiers alone.
    QTest::newRow("a key outside the table") << 200U << commandKey << "";
}

void TestPortalTrigger::trigger()
{
    QFETCH(quint32, keyCode);
    QFETCH(quint32, modifiers);
    QFETCH(QString, trigger);
    // The display is left empty because the trigger comes from the two codes.
    QCOMPARE(portalTrigger({ keyCode, modifiers, QString() }), trigger);
}

QTEST_GUILESS_MAIN(TestPortalTrigger)
#include "tst_portaltrigger.moc"
