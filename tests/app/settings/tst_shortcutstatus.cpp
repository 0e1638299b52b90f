/*
 * Checks which sentence, if any, shortcutStatus() gives for a registration result. Each row pairs
 * a result with whether a shortcut is set, and a message is expected only when a set shortcut was
 * taken or refused.
 */
#include "app/settings/shortcutstatus.h"

#include <QtTest>

// QtTest keeps column values by their metatype, so the enum must be declared before it can be used
// in addColumn() and QFETCH.
Q_DECLARE_METATYPE(HotkeyRegistration)

class TestShortcutStatus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void says_data();
    void says();
};

void TestShortcutStatus::says_data()
{
    QTest::addColumn<HotkeyRegistration>("registration");
    QTest::addColumn<bool>("hasShortcut");
    QTest::addColumn<QString>("status");

    QTest::newRow("registered") << HotkeyRegistration::Registered << true << "";
    QTest::newRow("taken") << HotkeyRegistration::Taken << true
                           << "Ctrl+Alt+K is taken by another program";
    QTest::newRow("refused") << HotkeyRegistration::Refused << true
                             << "Ctrl+Alt+K cannot be used as a global shortcut";
    // The window explains the desktop's own way instead.
    QTest::newRow("no X11") << HotkeyRegistration::Unavailable << true << "";
    QTest::newRow("cleared") << HotkeyRegistration::None << false << "";
    // With no shortcut there is no key to name, so a leftover Taken must stay silent.
    QTest::newRow("cleared after a refusal") << HotkeyRegistration::Taken << false << "";
}

void TestShortcutStatus::says()
{
    QFETCH(HotkeyRegistration, registration);
    QFETCH(bool, hasShortcut);
    QFETCH(QString, status);
    // The text here must match the key named in the rows, since the status repeats it.
    const std::optional<GlobalShortcut> shortcut = hasShortcut
        ? std::optional(GlobalShortcut { 40, 0x900, QStringLiteral("Ctrl+Alt+K") })
        : std::nullopt;
    QCOMPARE(shortcutStatus(registration, shortcut), status);
}

QTEST_GUILESS_MAIN(TestShortcutStatus)
#include "tst_shortcutstatus.moc"
