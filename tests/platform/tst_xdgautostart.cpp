/*
 * Checks that XdgAutostart writes, recognises and removes a desktop entry, and that isEnabled()
 * follows what is on disk even when a change fails. Each case builds its own object over a folder
 * inside a fresh temporary directory, then compares its answers with the files themselves.
 */
#include "platform/xdgautostart.h"

#include "store/storetestsupport.h"

#include <QTemporaryDir>
#include <QtTest>

class TestXdgAutostart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before each case, so no entry carries over.
    void init();
    void registersAndUnregisters();
    void replacesAnEntryTheUserSwitchedOff();
    void aReadOnlyFolderLeavesTheRealState();

private:
    // Two levels that do not exist at first, so registering has to create both.
    QString folder() const { return m_dir->filePath(QStringLiteral("config/autostart")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

// The space in the path makes the quotes in the Exec line necessary.
const QString executable = QStringLiteral("/opt/my apps/tovanel");

void TestXdgAutostart::init() { m_dir = std::make_unique<QTemporaryDir>(); }

void TestXdgAutostart::registersAndUnregisters()
{
    XdgAutostart autostart(folder(), executable);
    QCOMPARE(autostart.entryPath(), folder() + QStringLiteral("/tovanel.desktop"));
    QVERIFY(!autostart.isEnabled());
    QVERIFY(autostart.unregisterItem()); // nothing to remove is no failure

    QVERIFY(autostart.registerItem()); // the folder is made on the way
    QVERIFY(autostart.isEnabled());
    const QByteArray entry = StoreTest::readBytes(autostart.entryPath());
    QVERIFY(entry.startsWith("[Desktop Entry]\n"));
    QVERIFY(entry.contains("\nExec=\"/opt/my apps/tovanel\"\n"));
    QVERIFY(entry.contains("\nX-GNOME-Autostart-enabled=true\n"));
    // The entry must be the only file, with no temporary one left beside it.
    QCOMPARE(StoreTest::filesIn(folder()), QStringList { QStringLiteral("tovanel.desktop") });

    QVERIFY(autostart.unregisterItem());
    QVERIFY(!QFile::exists(autostart.entryPath()));
    QVERIFY(!autostart.isEnabled());
}

void TestXdgAutostart::replacesAnEntryTheUserSwitchedOff()
{
    XdgAutostart autostart(folder(), executable);
    StoreTest::writeBytes(autostart.entryPath(), "[Desktop Entry]\nExec=tovanel\nHidden=true\n");
    // The file exists, but Hidden=true makes it count as absent.
    QVERIFY(!autostart.isEnabled());
    QVERIFY(autostart.registerItem());
    QVERIFY(autostart.isEnabled());
    QVERIFY(!StoreTest::readBytes(autostart.entryPath()).contains("Hidden"));
}

void TestXdgAutostart::aReadOnlyFolderLeavesTheRealState()
{
    XdgAutostart autostart(folder(), executable);
    QVERIFY(QDir().mkpath(folder()));
    {
        StoreTest::ReadOnlyFolder locked(folder());
        QVERIFY(locked.isLocked());
        QVERIFY(!autostart.registerItem());
        QVERIFY(!autostart.isEnabled());
        // A failed registration must not leave a partial file either.
        QCOMPARE(StoreTest::filesIn(folder()), QStringList());
    }
    QVERIFY(autostart.registerItem());
    StoreTest::ReadOnlyFolder locked(folder());
    // Deleting a file needs write access to its folder, so the entry stays and must still be
    // reported as enabled.
    QVERIFY(!autostart.unregisterItem());
    QVERIFY(autostart.isEnabled());
}

QTEST_GUILESS_MAIN(TestXdgAutostart)
#include "tst_xdgautostart.moc"
