/*
 * Checks the INI backend by writing through QSettingsPreferences and reading the result
 * independently, either as raw bytes or through freshRead(). That detour matters because another
 * QSettings on the same path in this process could answer from the shared cache and hide a value
 * that never reached the disk. initTestCase() first points the user config folder at a temporary
 * one, which the default file test depends on; the other tests name a file in a folder of their
 * own.
 */
#include "freshread.h"
#include "settings/qsettingspreferences.h"

#include <QtTest>

class TestQSettingsPreferences : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void defaultFileFollowsXdgConfigHome();
    void valuesReachTheFileAtOnce();
    void valuesSurviveAFreshRead_data();
    void valuesSurviveAFreshRead();
    void removedKeysAreAbsent();
    void unreadableFileReadsAsEmpty();

private:
    // A member and not a local, because the folder has to outlast initTestCase() and exist while
    // the tests run.
    QTemporaryDir m_configHome;
};

void TestQSettingsPreferences::initTestCase()
{
    QVERIFY(m_configHome.isValid());
    // QSettings resolves the user config folder once per process, before any test runs.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome.path()));
}

void TestQSettingsPreferences::defaultFileFollowsXdgConfigHome()
{
    const QString expected = m_configHome.path() + QStringLiteral("/Tovanel/Tovanel.conf");
    // Without a path the backend picks its own file, below XDG_CONFIG_HOME. The temporary folder
    // set in initTestCase() keeps this write away from the real user's settings.
    QSettingsPreferences preferences;
    QCOMPARE(preferences.fileName(), expected);
    preferences.setValue(QStringLiteral("backgroundStyle"), QStringLiteral("transparent"));
    QCOMPARE(freshRead(expected, QStringLiteral("backgroundStyle")),
        QVariant(QStringLiteral("transparent")));
}

void TestQSettingsPreferences::valuesReachTheFileAtOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tovanel.conf"));
    QSettingsPreferences preferences(path);
    preferences.setValue(QStringLiteral("shortcutKeyCode"), 40U);
    // The backend is still alive here, so the value must have been written by setValue() itself
    // and not on destruction. Plain QFile reads the bytes without any QSettings cache.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("shortcutKeyCode=40"));
}

// Most rows hold characters that have a meaning in the file format: a comma separates list items,
// a semicolon starts a comment, a backslash begins an escape, and a leading @ marks an encoded
// variant. Unescaped, they would come back changed, cut off or as a list. The numeric rows show
// that numbers are stored as plain text.
void TestQSettingsPreferences::valuesSurviveAFreshRead_data()
{
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("plain") << QVariant(QStringLiteral("Ctrl+Alt+K")) << "Ctrl+Alt+K";
    QTest::newRow("comma") << QVariant(QStringLiteral("Ctrl+Alt+,")) << "Ctrl+Alt+,";
    QTest::newRow("semicolon") << QVariant(QStringLiteral("Ctrl+;")) << "Ctrl+;";
    QTest::newRow("quote") << QVariant(QStringLiteral("Ctrl+\"")) << "Ctrl+\"";
    QTest::newRow("backslash") << QVariant(QStringLiteral("Ctrl+\\")) << "Ctrl+\\";
    QTest::newRow("hash") << QVariant(QStringLiteral("Ctrl+#")) << "Ctrl+#";
    QTest::newRow("leading at sign") << QVariant(QStringLiteral("@Variant")) << "@Variant";
    QTest::newRow("leading space") << QVariant(QStringLiteral(" K")) << " K";
    QTest::newRow("non-Latin") << QVariant(QStringLiteral("Ctrl+Alt+Л"))
                               << QStringLiteral("Ctrl+Alt+Л");
    QTest::newRow("empty") << QVariant(QString()) << "";
    QTest::newRow("largest key code") << QVariant(4294967295U) << "4294967295";
    QTest::newRow("window width") << QVariant(390.5) << "390.5";
}

void TestQSettingsPreferences::valuesSurviveAFreshRead()
{
    QFETCH(QVariant, written);
    QFETCH(QString, readBack);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tovanel.conf"));
    QSettingsPreferences(path).setValue(QStringLiteral("key"), written);

    const QVariant value = freshRead(path, QStringLiteral("key"));
    // Comparing the text alone would not do: an absent key gives an invalid variant whose
    // toString() is also empty, so the "empty" row would pass without anything having been stored.
    QCOMPARE(value.typeId(), QMetaType::QString);
    QCOMPARE(value.toString(), readBack);
}

void TestQSettingsPreferences::removedKeysAreAbsent()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tovanel.conf"));
    QSettingsPreferences preferences(path);
    preferences.setValue(QStringLiteral("shortcutKeyCode"), 40U);
    preferences.setValue(QStringLiteral("shortcutModifiers"), 2304U);
    preferences.remove(QStringLiteral("shortcutKeyCode"));
    // Asks the object that did the removal; the copy read below then shows that the key is gone
    // from the disk too.
    QVERIFY(!preferences.value(QStringLiteral("shortcutKeyCode")).isValid());

    QVERIFY(!freshRead(path, QStringLiteral("shortcutKeyCode")).isValid());
    // The neighbouring key has to survive, so removal must not clear more than the key it was
    // given.
    QCOMPARE(
        freshRead(path, QStringLiteral("shortcutModifiers")).toString(), QStringLiteral("2304"));
}

void TestQSettingsPreferences::unreadableFileReadsAsEmpty()
{
    QTemporaryDir dir;
    // A folder where the file should be: nothing can be read or written, and nothing breaks.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Tovanel.conf")));
    QSettingsPreferences preferences(dir.filePath(QStringLiteral("Tovanel.conf")));
    QVERIFY(!preferences.value(QStringLiteral("backgroundStyle")).isValid());
    // Nothing is compared after these two calls. The test passes if they return normally although
    // there is no file to write.
    preferences.setValue(QStringLiteral("backgroundStyle"), QStringLiteral("light"));
    preferences.remove(QStringLiteral("backgroundStyle"));
}

QTEST_GUILESS_MAIN(TestQSettingsPreferences)
#include "tst_qsettingspreferences.moc"
