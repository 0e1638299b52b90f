/*
 * Exercises AppSettings against a real INI file in a temporary folder. A test makes a
 * PreferencesFile, writes the stored lines it needs and then calls open(), which puts a
 * RecordingPreferences between AppSettings and the file. Outcomes are checked in up to three
 * places: the getters and change signals, the log of backend calls, and the file itself, read raw
 * or through freshRead(). The write has to come before open(), and the recorder may be used only
 * while the settings object returned with it is alive.
 */
#include "settings/freshread.h"
#include "settings/qsettingspreferences.h"
#include "settings/appsettings.h"

#include <QtTest>

using Style = AppSettings::BackgroundStyle;
using OptionalShortcut = std::optional<GlobalShortcut>;
// Lets the optional shortcut be a test data column and be taken out of the QVariant in which
// QSignalSpy keeps a signal argument.
Q_DECLARE_METATYPE(OptionalShortcut)

namespace {

// The real INI backend, with a log of every write, since rewriting an equal value leaves the file
// as it was.
class RecordingPreferences final : public PreferencesBackend {
public:
    explicit RecordingPreferences(const QString &path)
        : m_preferences(path)
    {
    }

    QVariant value(const QString &key) const override { return m_preferences.value(key); }
    // The entry is logged before the call is passed on, so the log keeps the order of the calls.
    // Values are logged as text: the number 40 under shortcutKeyCode becomes "shortcutKeyCode=40",
    // the same as the string "40" would.
    void setValue(const QString &key, const QVariant &value) override
    {
        log << key + QLatin1Char('=') + value.toString();
        m_preferences.setValue(key, value);
    }
    void remove(const QString &key) override
    {
        // Removals carry a prefix that tells them apart from writes in the one shared log.
        // Removing a key that is already absent is logged as well.
        log << QStringLiteral("remove ") + key;
        m_preferences.remove(key);
    }

    // Public so that a test can clear it between steps and compare just the calls that follow.
    QStringList log;

private:
    QSettingsPreferences m_preferences;
};

// Each test gets its own preferences file, written by hand where the test needs what a user or an
// earlier run left there.
class PreferencesFile {
public:
    PreferencesFile() { QVERIFY(m_dir.isValid()); }

    QString path() const { return m_dir.filePath(QStringLiteral("Tovanel.conf")); }

    // Replaces the whole file. QSettings maps the [General] section to keys without a group
    // prefix, so a line such as "windowWidth=500" is found under the plain key windowWidth.
    void write(const QByteArray &lines)
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\n" + lines + '\n');
    }

    // Gives the raw bytes without going through QSettings. A file that cannot be opened gives an
    // empty array, the same as an empty file.
    QByteArray contents() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Builds a new AppSettings on this file, as a restart of the program would. The backend is
    // handed over to it, so the second member is a plain pointer that owns nothing and dangles
    // once the AppSettings is destroyed.
    std::pair<std::unique_ptr<AppSettings>, RecordingPreferences *> open() const
    {
        auto backend = std::make_unique<RecordingPreferences>(path());
        // Taken before the move below, which leaves the unique_ptr empty.
        RecordingPreferences *recorder = backend.get();
        return { std::make_unique<AppSettings>(std::move(backend)), recorder };
    }

    QVariant reread(const QString &key) const { return freshRead(path(), key); }

private:
    // Deletes the folder and the preferences in it when the test ends, so no test sees the values
    // of another.
    QTemporaryDir m_dir;
};

} // namespace

class TestAppSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void freshStoreLoadsDefaultsAndWritesNothing();
    void backgroundStyleLoad_data();
    void backgroundStyleLoad();
    void shortcutLoad_data();
    void shortcutLoad();
    void backgroundStyleWritesEveryAssignment();
    void shortcutWritesEveryAssignment();
    void clearedShortcutStaysClearedAfterReload();
    void windowSize_data();
    void windowSize();
    void windowSizeIsWrittenAsNumbers();
};

void TestAppSettings::freshStoreLoadsDefaultsAndWritesNothing()
{
    PreferencesFile file;
    const auto [settings, recorder] = file.open();
    QCOMPARE(settings->backgroundStyle(), Style::Light);
    QCOMPARE(settings->globalShortcut(), std::nullopt);
    QCOMPARE(recorder->log, QStringList());
    // An empty log shows that no setter was called; this shows that opening and reading did not
    // create the file either.
    QVERIFY(!QFile::exists(file.path()));
}

// Just the exact lower-case text "transparent" selects that style; anything else gives Light. The
// list row is there because QSettings splits an unquoted value at commas, so "transparent, light"
// arrives as two strings and must not match through its first one.
void TestAppSettings::backgroundStyleLoad_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<Style>("expected");
    QTest::newRow("transparent") << QByteArray("backgroundStyle=transparent") << Style::Transparent;
    QTest::newRow("light") << QByteArray("backgroundStyle=light") << Style::Light;
    QTest::newRow("capital T") << QByteArray("backgroundStyle=Transparent") << Style::Light;
    QTest::newRow("dark") << QByteArray("backgroundStyle=dark") << Style::Light;
    QTest::newRow("empty") << QByteArray("backgroundStyle=") << Style::Light;
    QTest::newRow("a list") << QByteArray("backgroundStyle=transparent, light") << Style::Light;
    QTest::newRow("absent") << QByteArray("windowWidth=500") << Style::Light;
}

void TestAppSettings::backgroundStyleLoad()
{
    QFETCH(QByteArray, stored);
    QFETCH(Style, expected);
    PreferencesFile file;
    file.write(stored);
    const auto [settings, recorder] = file.open();
    QCOMPARE(settings->backgroundStyle(), expected);
    // Falling back to Light is not written back, so a stored value such as "dark" stays in the
    // file.
    QCOMPARE(recorder->log, QStringList());
}

// The key code decides whether there is a shortcut at all. Absent modifiers count as 0 and an
// absent or unusable display as empty text, but modifiers that are present and invalid discard the
// whole shortcut.
void TestAppSettings::shortcutLoad_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<OptionalShortcut>("expected");

    QTest::newRow("all three keys")
        << QByteArray("shortcutKeyCode=40\nshortcutModifiers=2304\nshortcutDisplay=Ctrl+Alt+K")
        << OptionalShortcut({ 40, 2304, QStringLiteral("Ctrl+Alt+K") });
    QTest::newRow("key code alone")
        << QByteArray("shortcutKeyCode=40") << OptionalShortcut({ 40, 0, QString() });
    // Zero is a real key code, so "no shortcut" has to be told by the optional and not by testing
    // the code for 0.
    QTest::newRow("key code 0 is the A key")
        << QByteArray("shortcutKeyCode=0") << OptionalShortcut({ 0, 0, QString() });
    QTest::newRow("largest values")
        << QByteArray("shortcutKeyCode=4294967295\nshortcutModifiers=4294967295")
        << OptionalShortcut({ 4294967295U, 4294967295U, QString() });
    // The quotes in the file keep the comma inside one string; without them QSettings would return
    // a list, as in the next row.
    QTest::newRow("display with a comma")
        << QByteArray("shortcutKeyCode=43\nshortcutModifiers=2304\nshortcutDisplay=\"Ctrl+Alt+,\"")
        << OptionalShortcut({ 43, 2304, QStringLiteral("Ctrl+Alt+,") });
    QTest::newRow("display that is not one text")
        << QByteArray("shortcutKeyCode=40\nshortcutDisplay=Ctrl, K")
        << OptionalShortcut({ 40, 0, QString() });
    QTest::newRow("no key code: the others are not looked at")
        << QByteArray("shortcutModifiers=2304\nshortcutDisplay=Ctrl+Alt+K") << OptionalShortcut();
    QTest::newRow("key code not a number")
        << QByteArray("shortcutKeyCode=K\nshortcutModifiers=2304") << OptionalShortcut();
    QTest::newRow("key code empty") << QByteArray("shortcutKeyCode=") << OptionalShortcut();
    QTest::newRow("key code fractional")
        << QByteArray("shortcutKeyCode=40.5") << OptionalShortcut();
    QTest::newRow("key code negative") << QByteArray("shortcutKeyCode=-1") << OptionalShortcut();
    // 4294967296 is 2^32. Cut down to 32 bits it would become 0, which is a valid key code, so the
    // range must be checked before narrowing.
    QTest::newRow("key code above 32 bits")
        << QByteArray("shortcutKeyCode=4294967296") << OptionalShortcut();
    QTest::newRow("key code above 64 bits")
        << QByteArray("shortcutKeyCode=99999999999999999999") << OptionalShortcut();
    QTest::newRow("key code a list") << QByteArray("shortcutKeyCode=40, 41") << OptionalShortcut();
    QTest::newRow("modifiers not a number")
        << QByteArray("shortcutKeyCode=40\nshortcutModifiers=Ctrl") << OptionalShortcut();
    QTest::newRow("modifiers negative")
        << QByteArray("shortcutKeyCode=40\nshortcutModifiers=-256") << OptionalShortcut();
    // 4294967552 is 2^32 + 256 and would pass as 256 if the upper bits were dropped.
    QTest::newRow("modifiers above 32 bits")
        << QByteArray("shortcutKeyCode=40\nshortcutModifiers=4294967552") << OptionalShortcut();
}

// A loaded shortcut is written back whole; a store holding no usable shortcut is left alone.
void TestAppSettings::shortcutLoad()
{
    QFETCH(QByteArray, stored);
    QFETCH(OptionalShortcut, expected);
    PreferencesFile file;
    file.write(stored);
    // Read before open(), since loading may already write to the file.
    const QByteArray before = file.contents();

    const auto [settings, recorder] = file.open();
    QCOMPARE(settings->globalShortcut(), expected);
    if (!expected) {
        QCOMPARE(recorder->log, QStringList());
        // Compares the bytes too, so the unusable lines are still there exactly as the user left
        // them.
        QCOMPARE(file.contents(), before);
        return;
    }
    // Pins the order as well as the values: key code, modifiers, display. For "shortcutKeyCode=40"
    // alone the log is "shortcutKeyCode=40", "shortcutModifiers=0" and "shortcutDisplay=", so the
    // defaults are stored explicitly.
    QCOMPARE(recorder->log,
        QStringList({ QStringLiteral("shortcutKeyCode=%1").arg(expected->keyCode),
            QStringLiteral("shortcutModifiers=%1").arg(expected->carbonModifiers),
            QStringLiteral("shortcutDisplay=") + expected->display }));
    QCOMPARE(file.reread(QStringLiteral("shortcutModifiers")).toString(),
        QString::number(expected->carbonModifiers));
    QCOMPARE(file.reread(QStringLiteral("shortcutDisplay")).toString(), expected->display);
}

// Setting a value always reaches the backend, while the signal is sent just for a real change.
// Here four assignments give four log entries but two signals, as the first Light equals the
// default and the second Transparent repeats the one before.
void TestAppSettings::backgroundStyleWritesEveryAssignment()
{
    PreferencesFile file;
    const auto [settings, recorder] = file.open();
    QSignalSpy changes(settings.get(), &AppSettings::backgroundStyleChanged);

    settings->setBackgroundStyle(Style::Light);
    QCOMPARE(changes.count(), 0);
    settings->setBackgroundStyle(Style::Transparent);
    settings->setBackgroundStyle(Style::Transparent);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).value<Style>(), Style::Transparent);
    settings->setBackgroundStyle(Style::Light);
    QCOMPARE(changes.count(), 2);

    QCOMPARE(recorder->log,
        QStringList({ "backgroundStyle=light", "backgroundStyle=transparent",
            "backgroundStyle=transparent", "backgroundStyle=light" }));
    QCOMPARE(file.reread(QStringLiteral("backgroundStyle")), QVariant(QStringLiteral("light")));
}

// Follows one shortcut through set, relabel and clear. The log is emptied between the stages but
// the spy is not, so its count runs on from 1 to 2 to 3.
void TestAppSettings::shortcutWritesEveryAssignment()
{
    PreferencesFile file;
    const auto [settings, recorder] = file.open();
    QSignalSpy changes(settings.get(), &AppSettings::globalShortcutChanged);
    const GlobalShortcut ctrlAltK { 40, 2304, QStringLiteral("Ctrl+Alt+K") };
    const QStringList writes { "shortcutKeyCode=40", "shortcutModifiers=2304",
        "shortcutDisplay=Ctrl+Alt+K" };
    const QStringList removals { "remove shortcutKeyCode", "remove shortcutModifiers",
        "remove shortcutDisplay" };

    settings->setGlobalShortcut(ctrlAltK);
    settings->setGlobalShortcut(ctrlAltK);
    QCOMPARE(changes.count(), 1);
    // Two equal assignments store the three keys twice, although they give one signal.
    QCOMPARE(recorder->log, writes + writes);

    recorder->log.clear();
    // Differs from the current shortcut in the display text alone, which must still count as a
    // change.
    GlobalShortcut relabelled = ctrlAltK;
    relabelled.display = QStringLiteral("Ctrl+Alt+L");
    settings->setGlobalShortcut(relabelled);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(1).at(0).value<OptionalShortcut>(), OptionalShortcut(relabelled));

    recorder->log.clear();
    settings->setGlobalShortcut(std::nullopt);
    settings->setGlobalShortcut(std::nullopt);
    QCOMPARE(changes.count(), 3);
    // Clearing a shortcut that is already cleared removes the three keys again but sends no
    // further signal.
    QCOMPARE(recorder->log, removals + removals);
}

void TestAppSettings::clearedShortcutStaysClearedAfterReload()
{
    PreferencesFile file;
    file.write("shortcutKeyCode=40\nshortcutModifiers=2304\nshortcutDisplay=Ctrl+Alt+K");
    // The pair returned by open() is a temporary, so this AppSettings is gone at the end of the
    // statement and the checks below depend on what it left in the file.
    file.open().first->setGlobalShortcut(std::nullopt);

    // The three keys all begin with "shortcut", so one search shows that no part of it remains.
    QVERIFY(!file.contents().contains("shortcut"));
    QCOMPARE(file.open().first->globalShortcut(), std::nullopt);
}

// Width and height are read independently, and 0 stands for a value that is missing or unusable.
// Negative numbers pass through unchanged.
void TestAppSettings::windowSize_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("both") << QByteArray("windowWidth=500\nwindowHeight=300.5") << 500.0 << 300.5;
    QTest::newRow("absent") << QByteArray() << 0.0 << 0.0;
    QTest::newRow("width alone") << QByteArray("windowWidth=500") << 500.0 << 0.0;
    QTest::newRow("negative kept for the shell to reject")
        << QByteArray("windowWidth=-20\nwindowHeight=0") << -20.0 << 0.0;
    QTest::newRow("not numbers") << QByteArray("windowWidth=wide\nwindowHeight=") << 0.0 << 0.0;
    // Qt's text to double conversion accepts "inf" and "nan" as numbers, so a successful
    // conversion is not enough and they need a check of their own.
    QTest::newRow("not finite") << QByteArray("windowWidth=inf\nwindowHeight=nan") << 0.0 << 0.0;
    QTest::newRow("a list") << QByteArray("windowWidth=500, 400") << 0.0 << 0.0;
}

void TestAppSettings::windowSize()
{
    QFETCH(QByteArray, stored);
    QFETCH(double, width);
    QFETCH(double, height);
    PreferencesFile file;
    file.write(stored);
    // Moves the settings out of the temporary pair, which keeps them alive for the checks below;
    // the recorder is not needed.
    const auto settings = file.open().first;
    QCOMPARE(settings->windowWidth(), width);
    QCOMPARE(settings->windowHeight(), height);
}

void TestAppSettings::windowSizeIsWrittenAsNumbers()
{
    PreferencesFile file;
    file.open().first->setWindowSize(512.5, 640);
    // Compares the stored text, so a width saved in a binary or otherwise encoded form would fail
    // even if it loaded back correctly.
    QCOMPARE(file.reread(QStringLiteral("windowWidth")).toString(), QStringLiteral("512.5"));
    const auto reopened = file.open().first;
    QCOMPARE(reopened->windowWidth(), 512.5);
    QCOMPARE(reopened->windowHeight(), 640.0);
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
