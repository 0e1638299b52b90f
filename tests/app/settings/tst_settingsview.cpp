/*
 * Drives the settings view with simulated clicks and keys and checks each result in several
 * places: the widget, the settings object, the preferences file or autostart entry, and the
 * signals of the hotkey manager. init builds the parts anew for each test, but the view itself is
 * made only by show(), so a test can first prepare the preferences or the autostart folder that
 * the view will start from. The spy on applied counts registrations, which tells a cancelled
 * recording from one that took effect.
 */
#include "app/appcommands.h"
#include "app/settings/settingsview.h"
#include "app/settings/shortcutrecorder.h"
#include "app/settings/toggleswitch.h"
#include "platform/hotkeymanager.h"
#include "platform/xdgautostart.h"
#include "support/notewindowfixture.h"
#include "views/contentview.h"
#include "views/editor/noteeditor.h"

#include "settings/freshread.h"
#include "store/storetestsupport.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The modifiers are 256 + 2048 = 2304, the number the stored shortcutModifiers is compared with
// below; 40 is likewise the expected shortcutKeyCode.
const GlobalShortcut ctrlAltK { 40, 0x100 | 0x800, QStringLiteral("Ctrl+Alt+K") };
// The space in the path is deliberate test data: it makes the quoting in the entry's Exec line
// matter.
const QString executable = QStringLiteral("/opt/my apps/tovanel");

} // namespace

// The settings view over real preferences in a temporary file, the real hotkey manager (which
// grabs nothing offscreen) and the real autostart entry in a temporary folder.
class TestSettingsView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pressingTheRecorderTwiceChangesNothing();
    void aRecordedShortcutIsStoredAndApplied();
    void plainKeysAreIgnoredAndEscapeCancels();
    void backspaceClearsTheShortcut();
    void keysTypedIntoThePanelGoToTheRecorder();
    void backgroundSwitchWritesTheStyle();
    void launchAtLoginWritesTheAutostartEntry();
    void aRefusedLoginItemShowsTheRealState();
    void anEntrySwitchedOffByTheUserReadsOff();
    void switchesWorkFromTheKeyboard();
    void withoutX11TheDesktopBindsTheToggleCommand();
    void aShortcutBoundThroughThePortalNeedsNoHint();

private:
    // Preferences and autostart entry both live in the fixture's folder, so the tests do not touch
    // the user's own.
    QString preferencesPath() const
    {
        return m_models->dir.filePath(QStringLiteral("Tovanel.conf"));
    }
    QString autostartFolder() const { return m_models->dir.filePath(QStringLiteral("autostart")); }
    void show();

    std::unique_ptr<NoteWindowFixture> m_models;
    AppSettings *m_settings = nullptr;
    std::unique_ptr<HotkeyManager> m_hotkeys;
    std::unique_ptr<XdgAutostart> m_autostart;
    std::unique_ptr<SettingsView> m_view;
    std::unique_ptr<QSignalSpy> m_applied;
};

void TestSettingsView::init()
{
    m_models = std::make_unique<NoteWindowFixture>();
    m_settings = &m_models->settings;
    m_hotkeys = std::make_unique<HotkeyManager>();
    m_autostart = std::make_unique<XdgAutostart>(autostartFolder(), executable);
    // Attached before a view exists, so the count also includes any registration caused by
    // building the view.
    m_applied = std::make_unique<QSignalSpy>(m_hotkeys.get(), &HotkeyManager::applied);
}

// The spy and the view go first, because they were built on the objects released after them. The
// fixture goes last: it holds the settings that m_settings points to and the folder the paths lie
// in.
void TestSettingsView::cleanup()
{
    m_applied.reset();
    m_view.reset();
    m_autostart.reset();
    m_hotkeys.reset();
    m_models.reset();
}

void TestSettingsView::show()
{
    m_view = std::make_unique<SettingsView>(*m_settings, *m_hotkeys, *m_autostart);
    m_view->show();
    // The tests send keys and move the focus, which needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
}

void TestSettingsView::pressingTheRecorderTwiceChangesNothing()
{
    m_settings->setGlobalShortcut(ctrlAltK);
    show();
    ShortcutRecorder *recorder = m_view->recorder();
    QCOMPARE(recorder->text(), QStringLiteral("Ctrl+Alt+K"));
    QTest::mouseClick(recorder, Qt::LeftButton);
    QVERIFY(recorder->isRecording());
    QCOMPARE(recorder->text(), QStringLiteral("Type shortcut…"));
    // The second click ends the recording without a result: the old text returns, and a count of 0
    // shows that nothing was registered again either.
    QTest::mouseClick(recorder, Qt::LeftButton);
    QVERIFY(!recorder->isRecording());
    QCOMPARE(recorder->text(), QStringLiteral("Ctrl+Alt+K"));
    QCOMPARE(m_settings->globalShortcut(), ctrlAltK);
    QCOMPARE(m_applied->count(), 0);
}

void TestSettingsView::aRecordedShortcutIsStoredAndApplied()
{
    show();
    ShortcutRecorder *recorder = m_view->recorder();
    QCOMPARE(recorder->text(), QStringLiteral("Record Shortcut"));
    QTest::mouseClick(recorder, Qt::LeftButton);
    QTest::keyClick(recorder, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(!recorder->isRecording());
    QCOMPARE(recorder->text(), QStringLiteral("Ctrl+Alt+K"));
    QCOMPARE(m_settings->globalShortcut(), ctrlAltK);
    // Read through the file's path rather than from m_settings, so the value must have been
    // written out and not only held in memory.
    QCOMPARE(freshRead(preferencesPath(), QStringLiteral("shortcutKeyCode")), QVariant("40"));
    QCOMPARE(freshRead(preferencesPath(), QStringLiteral("shortcutModifiers")), QVariant("2304"));
    QCOMPARE(
        freshRead(preferencesPath(), QStringLiteral("shortcutDisplay")), QVariant("Ctrl+Alt+K"));
    QCOMPARE(m_applied->count(), 1);
    // Nothing is grabbed offscreen, so the registration is unavailable although the shortcut is
    // stored and applied.
    QCOMPARE(m_hotkeys->registration(), HotkeyRegistration::Unavailable);

    // The same combination again still registers it again.
    QTest::mouseClick(recorder, Qt::LeftButton);
    QTest::keyClick(recorder, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    // The stored value is the same as before, so a count of 2 shows that registering does not
    // depend on a changed setting.
    QCOMPARE(m_applied->count(), 2);
    QCOMPARE(m_settings->globalShortcut(), ctrlAltK);
}

void TestSettingsView::plainKeysAreIgnoredAndEscapeCancels()
{
    m_settings->setGlobalShortcut(ctrlAltK);
    show();
    ShortcutRecorder *recorder = m_view->recorder();
    QTest::mouseClick(recorder, Qt::LeftButton);
    // None of these four ends the recording: a letter alone, a letter with Shift, Escape with
    // Shift, and a modifier pressed by itself.
    QTest::keyClick(recorder, Qt::Key_A);
    QTest::keyClick(recorder, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyClick(recorder, Qt::Key_Escape, Qt::ShiftModifier);
    QTest::keyClick(recorder, Qt::Key_Control, Qt::ControlModifier);
    QVERIFY(recorder->isRecording());
    QTest::keyClick(recorder, Qt::Key_Escape);
    QVERIFY(!recorder->isRecording());
    QCOMPARE(m_settings->globalShortcut(), ctrlAltK);
    QCOMPARE(m_applied->count(), 0);

    // Only Escape alone cancels: with Ctrl it is a shortcut like any other.
    QTest::mouseClick(recorder, Qt::LeftButton);
    QTest::keyClick(recorder, Qt::Key_Escape, Qt::ControlModifier);
    QCOMPARE(m_settings->globalShortcut()->display, QStringLiteral("Ctrl+Esc"));
    QCOMPARE(m_applied->count(), 1);
}

void TestSettingsView::backspaceClearsTheShortcut()
{
    m_settings->setGlobalShortcut(ctrlAltK);
    show();
    ShortcutRecorder *recorder = m_view->recorder();
    QTest::mouseClick(recorder, Qt::LeftButton);
    QTest::keyClick(recorder, Qt::Key_Backspace);
    QVERIFY(!recorder->isRecording());
    // Clearing leaves no shortcut at all, as opposed to one with empty fields.
    QCOMPARE(m_settings->globalShortcut(), std::nullopt);
    QCOMPARE(recorder->text(), QStringLiteral("Record Shortcut"));
    for (const char *key : { "shortcutKeyCode", "shortcutModifiers", "shortcutDisplay" }) {
        // An invalid value means the key is absent from the file. The key's name is the failure
        // message, so a failing run tells which of the three was left behind.
        QVERIFY2(!freshRead(preferencesPath(), QString::fromLatin1(key)).isValid(), key);
    }
    QCOMPARE(m_applied->count(), 1);
    // Clearing is applied like a new shortcut, and the signal carries None: there is nothing to
    // register, unlike the Unavailable of a shortcut that could not be grabbed.
    QCOMPARE(m_applied->at(0).at(0).value<HotkeyRegistration>(), HotkeyRegistration::None);
}

// The recorder hears keys typed into the note panel and nobody else does, not even the commands'
// shortcuts.
void TestSettingsView::keysTypedIntoThePanelGoToTheRecorder()
{
    show();
    TabsStore &store = m_models->store;
    AppCommands menu(&store, &m_models->search, &m_models->archive);
    ContentView panel(m_models->models(), m_models->documents, Presentation::Detached);
    // Makes the commands' shortcuts live in the panel. Without them the check that Ctrl+T opens no
    // tab while recording would prove nothing.
    menu.attachTo(&panel);
    store.setActiveText(QStringLiteral("note"));
    panel.show();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    NoteEditor *editor = panel.editor();
    editor->setFocus();
    const qsizetype tabs = store.tabIDs().size();

    m_view->recorder()->startRecording();
    // Text, Return and Backspace with Shift must neither reach the note nor end the recording.
    // Backspace alone would not do here, since it clears the shortcut and stops.
    QTest::keyClicks(editor, QStringLiteral("typed"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Backspace, Qt::ShiftModifier);
    QCOMPARE(store.activeText(), QStringLiteral("note"));
    QVERIFY(m_view->recorder()->isRecording());

    // This combination belongs to a command too. The recorder gets it first: the number of tabs
    // stays the same and the keys become the shortcut.
    QTest::keyClick(editor, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(store.tabIDs().size(), tabs);
    QCOMPARE(m_settings->globalShortcut()->display, QStringLiteral("Ctrl+T"));

    // Recording over, the keys go where they went before.
    QTest::keyClicks(editor, QStringLiteral("!"));
    QCOMPARE(store.activeText(), QStringLiteral("!note"));
    // The same keys that were recorded above now open a tab, so the recorder has let go of the
    // panel.
    QTest::keyClick(editor, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(store.tabIDs().size(), tabs + 1);
}

void TestSettingsView::backgroundSwitchWritesTheStyle()
{
    show();
    ToggleSwitch *background = m_view->transparentBackgroundSwitch();
    QVERIFY(!background->isChecked());
    QTest::mouseClick(background, Qt::LeftButton);
    QCOMPARE(m_settings->backgroundStyle(), AppSettings::BackgroundStyle::Transparent);
    QCOMPARE(
        freshRead(preferencesPath(), QStringLiteral("backgroundStyle")), QVariant("transparent"));
    // The way back is tested too: switching off writes light explicitly instead of removing the
    // key.
    QTest::mouseClick(background, Qt::LeftButton);
    QCOMPARE(m_settings->backgroundStyle(), AppSettings::BackgroundStyle::Light);
    QCOMPARE(freshRead(preferencesPath(), QStringLiteral("backgroundStyle")), QVariant("light"));
}

void TestSettingsView::launchAtLoginWritesTheAutostartEntry()
{
    show();
    ToggleSwitch *launch = m_view->launchAtLoginSwitch();
    QVERIFY(!launch->isChecked());
    QTest::mouseClick(launch, Qt::LeftButton);
    QVERIFY(launch->isChecked());
    const QByteArray entry = StoreTest::readBytes(m_autostart->entryPath());
    // The line breaks on both sides make this match a whole line, with the path in quotes because
    // of its space.
    QVERIFY2(entry.contains("\nExec=\"/opt/my apps/tovanel\"\n"), entry.constData());
    QTest::mouseClick(launch, Qt::LeftButton);
    QVERIFY(!launch->isChecked());
    // Switching off deletes the entry rather than marking it as disabled.
    QVERIFY(!QFile::exists(m_autostart->entryPath()));
}

void TestSettingsView::aRefusedLoginItemShowsTheRealState()
{
    // The folder has to exist before it can be made read-only.
    QVERIFY(QDir().mkpath(autostartFolder()));
    show();
    ToggleSwitch *launch = m_view->launchAtLoginSwitch();
    {
        // Locked for this block only; the click after it succeeds because the folder is writable
        // again.
        StoreTest::ReadOnlyFolder locked(autostartFolder());
        QVERIFY(locked.isLocked());
        QTest::mouseClick(launch, Qt::LeftButton);
        QVERIFY(!launch->isChecked());
    }
    QTest::mouseClick(launch, Qt::LeftButton);
    QVERIFY(launch->isChecked());
    // The opposite case: removing a file needs write access to its folder, so switching off is
    // refused, the entry stays and the switch goes on showing that.
    StoreTest::ReadOnlyFolder locked(autostartFolder());
    QTest::mouseClick(launch, Qt::LeftButton);
    QVERIFY(launch->isChecked());
    QVERIFY(QFile::exists(m_autostart->entryPath()));
}

void TestSettingsView::anEntrySwitchedOffByTheUserReadsOff()
{
    // Registered before the view exists, so the switch must take its first state from the entry on
    // disk.
    QVERIFY(m_autostart->registerItem());
    show();
    QVERIFY(m_view->launchAtLoginSwitch()->isChecked());
    m_view->hide();
    // The file still exists, but Hidden=true tells the desktop to treat it as deleted. The switch
    // must therefore go by the contents, not by the presence of the file.
    StoreTest::writeBytes(m_autostart->entryPath(), "[Desktop Entry]\nExec=tovanel\nHidden=true\n");
    // Read again at every showing.
    m_view->show();
    QVERIFY(!m_view->launchAtLoginSwitch()->isChecked());
    // Switching on again writes a fresh entry, in which the Hidden line no longer appears.
    QTest::mouseClick(m_view->launchAtLoginSwitch(), Qt::LeftButton);
    QVERIFY(m_autostart->isEnabled());
    QVERIFY(!StoreTest::readBytes(m_autostart->entryPath()).contains("Hidden"));
}

void TestSettingsView::switchesWorkFromTheKeyboard()
{
    show();
    ToggleSwitch *launch = m_view->launchAtLoginSwitch();
    ToggleSwitch *background = m_view->transparentBackgroundSwitch();
    QCOMPARE(launch->accessibleName(), QStringLiteral("Launch at login"));
    QCOMPARE(background->accessibleName(), QStringLiteral("Transparent background"));
    QCOMPARE(m_view->recorder()->accessibleName(), QStringLiteral("Global shortcut"));

    launch->setFocus(Qt::TabFocusReason);
    // Keys go to whichever widget has the focus, so this walks the real tab order: launch switch,
    // background switch, recorder.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), background);
    QTest::keyClick(background, Qt::Key_Space);
    QCOMPARE(m_settings->backgroundStyle(), AppSettings::BackgroundStyle::Transparent);
    QTest::keyClick(background, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_view->recorder());
    // Space starts a recording just as a click does, so the recorder can be used without a mouse.
    QTest::keyClick(m_view->recorder(), Qt::Key_Space);
    QVERIFY(m_view->recorder()->isRecording());
}

void TestSettingsView::withoutX11TheDesktopBindsTheToggleCommand()
{
    m_settings->setGlobalShortcut(ctrlAltK);
    show();
    // Nothing is refused offscreen: there is simply no grab, which the hint explains.
    QVERIFY(!m_view->shortcutStatusLine()->isVisible());
    // Found by type alone, which returns the first match. Another line edit in the view could be
    // picked up here instead; the same holds for the button below.
    auto *command = m_view->findChild<QLineEdit *>();
    QVERIFY(command->isVisible());
    QVERIFY(command->text().endsWith(QLatin1String(" --toggle")));
    auto *copy = m_view->findChild<QPushButton *>();
    QCOMPARE(copy->text(), QStringLiteral("Copy"));
    QTest::mouseClick(copy, Qt::LeftButton);
    // The clipboard must hold exactly what the line shows, and the button's text then confirms the
    // copy.
    QCOMPARE(QGuiApplication::clipboard()->text(), command->text());
    QCOMPARE(copy->text(), QStringLiteral("Copied"));
}

// The portal binds after the window is up, and may lose the shortcut when binding it again.
void TestSettingsView::aShortcutBoundThroughThePortalNeedsNoHint()
{
    m_settings->setGlobalShortcut(ctrlAltK);
    show();
    auto *command = m_view->findChild<QLineEdit *>();
    QLabel *portal = m_view->portalLine();
    // The starting point is the hint with the command, as no binding through the portal has been
    // reported yet.
    QVERIFY(command->isVisible());
    QVERIFY(!portal->isVisible());

    // The portal's line takes the place of the command: once the desktop has bound the shortcut,
    // the user has nothing left to set up.
    m_view->setBoundThroughPortal(true);
    QVERIFY(portal->isVisible());
    QVERIFY(!command->isVisible());
    QVERIFY(!m_view->shortcutStatusLine()->isVisible());
    QCOMPARE(portal->text(), QStringLiteral("Bound through the desktop's shortcut portal"));
    // Both lines share a colour role, so they look alike whichever of them is shown.
    QCOMPARE(portal->foregroundRole(), m_view->shortcutStatusLine()->foregroundRole());

    // Losing the binding brings the command back in the view that is already open, without showing
    // it again.
    m_view->setBoundThroughPortal(false);
    QVERIFY(command->isVisible());
    QVERIFY(!portal->isVisible());
}

// Supplies main with an application object and runs the private slots as tests. The class is
// declared in a source file, so its moc output has to be included after it.
QTEST_MAIN(TestSettingsView)
#include "tst_settingsview.moc"
