/*
 * Drives HotkeyManager through apply, suspend and resume, and checks the state it reports and how
 * often its pressed signal comes. Each case looks at the platform at run time: those that need X11
 * skip elsewhere, one skips on X11, and the unknown-key case runs on both with different
 * expectations. Keys are sent by xdotool, a separate process, so signals arrive later through the
 * event loop and the counts are awaited. Where a rival is needed, an X11TestClient grabs the same
 * combination, which also shows whether it is free.
 */
#include "platform/hotkeymanager.h"
#include "settings/keycodetable.h"

#include "x11testclient.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

// Offscreen, it checks that nothing is grabbed; under a real X server (the e2e run, with another
// client's window focused) it presses the keys with xdotool.
class TestHotkeyManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void grabsNothingWithoutX11()
    {
        if (onX11()) {
            QSKIP("an X server is there");
        }
        HotkeyManager manager;
        QSignalSpy applied(&manager, &HotkeyManager::applied);
        QCOMPARE(manager.apply(ctrlAltK), HotkeyRegistration::Unavailable);
        QVERIFY(!manager.isRegistered());
        QVERIFY(!HotkeyManager::canGrab());
        QCOMPARE(manager.apply(std::nullopt), HotkeyRegistration::None);
        // The signal comes once for each apply, for the unavailable shortcut as well as for the
        // cleared one.
        QCOMPARE(applied.size(), 2);
    }

    void firesWhileAnotherClientHasTheFocus()
    {
        if (!onX11()) {
            QSKIP("needs an X server: runs in the e2e suite");
        }
        HotkeyManager manager;
        QSignalSpy pressed(&manager, &HotkeyManager::pressed);
        manager.apply(ctrlAltK);
        QVERIFY(manager.isRegistered());
        // Two of the four presses match; ctrl+shift+k and the bare k must add nothing.
        for (const char *keys : { "ctrl+alt+k", "ctrl+alt+k", "ctrl+shift+k", "k" }) {
            press(keys);
        }
        // The round trip through the server is done when a later press has arrived.
        QTRY_COMPARE(pressed.size(), 2);
        press("ctrl+alt+k");
        QTRY_COMPARE(pressed.size(), 3);
    }

    // Holding the keys past the auto-repeat delay (the time is what is under test) toggles once.
    void aHeldShortcutFiresOnce()
    {
        if (!onX11()) {
            QSKIP("needs an X server: runs in the e2e suite");
        }
        HotkeyManager manager;
        QSignalSpy pressed(&manager, &HotkeyManager::pressed);
        manager.apply(ctrlAltK);
        QCOMPARE(QProcess::execute("xdotool", { "keydown", "ctrl+alt+k" }), 0);
        QTest::qWait(1500);
        // xdotool's keydown outlives its process, so key and modifiers must be released here or
        // they would stay down for the later cases.
        QCOMPARE(QProcess::execute("xdotool", { "keyup", "k" }), 0);
        QCOMPARE(QProcess::execute("xdotool", { "keyup", "ctrl+alt" }), 0);
        press("ctrl+alt+k");
        // One signal for the whole hold and one for the fresh press make 2.
        QTRY_COMPARE(pressed.size(), 2);
        // QTRY_COMPARE stops as soon as it sees 2, so this wait gives a surplus signal time to
        // show.
        QTest::qWait(100);
        QCOMPARE(pressed.size(), 2);
    }

    void firesWithTheLocksOn()
    {
        if (!onX11()) {
            QSKIP("needs an X server: runs in the e2e suite");
        }
        HotkeyManager manager;
        QSignalSpy pressed(&manager, &HotkeyManager::pressed);
        manager.apply(ctrlAltK);
        // X counts the locks as modifiers and matches a grab's modifiers exactly, so a grab for
        // Ctrl+Alt alone would miss these presses. Each lock is pressed twice, to leave it as it
        // was found.
        press("Num_Lock");
        press("ctrl+alt+k");
        press("Num_Lock");
        press("Caps_Lock");
        press("ctrl+alt+k");
        press("Caps_Lock");
        QTRY_COMPARE(pressed.size(), 2);
    }

    void releasesThePreviousShortcut()
    {
        if (!onX11()) {
            QSKIP("needs an X server: runs in the e2e suite");
        }
        const X11TestClient other;
        HotkeyManager manager;
        manager.apply(ctrlAltK);
        // X refuses a second client the same key and modifiers, so the failed grab shows that the
        // manager really holds K.
        QVERIFY(!other.grabKey(kKeycode(), ctrlAlt()));
        manager.apply(GlobalShortcut {
            38, KeyCodeTable::commandKey | KeyCodeTable::optionKey, "Ctrl+Alt+J" });
        QVERIFY(manager.isRegistered());
        // Applying J must have let go of K, so the grab refused above now succeeds.
        QVERIFY(other.grabKey(kKeycode(), ctrlAlt()));
        manager.apply(std::nullopt);
        QVERIFY(!manager.isRegistered());
        QVERIFY(other.grabKey(quint8(*KeyCodeTable::x11Keycode(38)), ctrlAlt()));
    }

    void toleratesAShortcutAnotherClientHolds()
    {
        if (!onX11()) {
            QSKIP("needs an X server: runs in the e2e suite");
        }
        const X11TestClient other;
        QVERIFY(other.grabKey(kKeycode(), ctrlAlt()));
        HotkeyManager manager;
        QSignalSpy pressed(&manager, &HotkeyManager::pressed);
        QCOMPARE(manager.apply(ctrlAltK), HotkeyRegistration::Taken);
        QCOMPARE(manager.registration(), HotkeyRegistration::Taken);
        // An earlier Taken must not stick: a free combination registers on the same manager.
        manager.apply(GlobalShortcut {
            38, KeyCodeTable::commandKey | KeyCodeTable::optionKey, "Ctrl+Alt+J" });
        QVERIFY(manager.isRegistered());
        press("ctrl+alt+j");
        QTRY_COMPARE(pressed.size(), 1);
    }

    // While the recorder listens the combination is free; resuming takes it again, or finds it
    // taken by whoever grabbed it meanwhile.
    void aSuspendedShortcutIsFreeUntilResumed()
    {
        if (!onX11()) {
            QSKIP("needs an X server: runs in the e2e suite");
        }
        HotkeyManager manager;
        QSignalSpy pressed(&manager, &HotkeyManager::pressed);
        manager.apply(ctrlAltK);
        manager.suspend();
        press("ctrl+alt+k");
        manager.resume();
        QVERIFY(manager.isRegistered());
        press("ctrl+alt+k");
        // The press made during the suspension is neither delivered nor kept for later, so only
        // the second counts.
        QTRY_COMPARE(pressed.size(), 1);

        manager.suspend();
        const X11TestClient other;
        QVERIFY(other.grabKey(kKeycode(), ctrlAlt()));
        manager.resume();
        QCOMPARE(manager.registration(), HotkeyRegistration::Taken);
    }

    void grabsNothingForAKeyOutsideTheTable()
    {
        HotkeyManager manager;
        // Without X11 the missing platform decides the answer before the key matters.
        QCOMPARE(manager.apply(GlobalShortcut { 0x7f7f, KeyCodeTable::commandKey, "?" }),
            onX11() ? HotkeyRegistration::Refused : HotkeyRegistration::Unavailable);
        QVERIFY(!manager.isRegistered());
    }

private:
    // The command and option flags stand for Ctrl and Alt here, matching the X mask from
    // ctrlAlt().
    static inline const GlobalShortcut ctrlAltK { 40,
        KeyCodeTable::commandKey | KeyCodeTable::optionKey, "Ctrl+Alt+K" };

    // Dereferenced unchecked, so the table must have an entry for 40.
    static quint8 kKeycode() { return quint8(*KeyCodeTable::x11Keycode(40)); }
    static quint16 ctrlAlt() { return KeyCodeTable::x11ControlMask | KeyCodeTable::x11Mod1Mask; }

    static bool onX11() { return QGuiApplication::platformName() == u"xcb"; }

    // A failing QCOMPARE returns from this helper only: the test is marked as failed, but the
    // calling case runs on.
    static void press(const char *keys)
    {
        QCOMPARE(QProcess::execute("xdotool", { "key", "--clearmodifiers", keys }), 0);
    }
};

// The cases need a GUI application object, for the platform name and for the X events.
QTEST_MAIN(TestHotkeyManager)
#include "tst_hotkeymanager.moc"
