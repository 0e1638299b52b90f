#include "faultdriver.h"
#include "store/datadirectory.h"
#include "store/tabsstore.h"

#include "store/storetestsupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace StoreTest;

// Killed with SIGKILL while only the manifest cannot be written: the new tab's note reached
// notes/, no manifest lists it, and the next start takes it in as a tab.
class TestUnwritableManifest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newTabSurvivesAKill()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath("data");
        QCOMPARE(FaultDriver::run({ "load", root }).output.trimmed(), QStringLiteral("tabs=8"));
        QProcess driver;
        {
            // The data folder takes no new entry, so no manifest can replace the old one;
            // notes/ is a folder of its own and still takes the note.
            ReadOnlyFolder manifestFolder(root);
            if (!manifestFolder.isLocked()) {
                QSKIP("cannot make the data folder read-only here");
            }
            driver.start(
                QStringLiteral(FAULT_SAVE_DRIVER), { "add", root, "typed before the kill" });
            QVERIFY(driver.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(driver.canReadLine(), 10000);
            QVERIFY(!driver.readLine().trimmed().endsWith("failure="));
            ::kill(pid_t(driver.processId()), SIGKILL);
            QVERIFY(driver.waitForFinished());
        }
        const TabsStore store(root);
        QCOMPARE(store.tabIDs().size(), 9);
        QCOMPARE(store.text(store.tabIDs().last()), QStringLiteral("typed before the kill"));
    }
};

QTEST_GUILESS_MAIN(TestUnwritableManifest)
#include "tst_unwritablemanifest.moc"
