#include "faulttext.h"
#include "store/datadirectory.h"
#include "store/manifest.h"
#include "store/notefile.h"
#include "store/tabsstore.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

// A few hundred kills fit in CI time; TOVANEL_FAULT_KILLS=3000 runs the long version by hand.
int killCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("TOVANEL_FAULT_KILLS", &ok);
    return ok && count > 0 ? count : 200;
}

// Every note and archive file is some whole marker text (or an empty note), never a torn one.
QStringList tornFiles(const QString &root)
{
    QStringList torn;
    for (const QString &folder :
        { DataDirectory::notesFolder(root), DataDirectory::archiveFolder(root) }) {
        for (const QString &name : QDir(folder).entryList({ "*.txt" }, QDir::Files)) {
            const std::optional<QString> text = NoteFile::readText(folder + u'/' + name);
            if (!text || (!text->isEmpty() && !FaultText::generationOf(*text))) {
                torn.append(name);
            }
        }
    }
    return torn;
}

QByteArray manifestBytes(const QString &root)
{
    QFile file(DataDirectory::manifestPath(root));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// SIGKILL at random moments of a program that types, saves, closes and opens tabs as fast as it
// can: every file is its old or its new content, the manifest always parses, and the next start
// clears the temporary copies the kills left.
class TestKillLoop : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyKillLeavesWholeFiles()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath("data");
        QRandomGenerator random(20261220);
        const int kills = killCount();
        for (int kill = 0; kill < kills; ++kill) {
            QProcess driver;
            driver.setStandardOutputFile(QProcess::nullDevice());
            driver.start(QStringLiteral(FAULT_SAVE_DRIVER), { "type", root });
            QVERIFY(driver.waitForStarted());
            // The kill lands anywhere in the first milliseconds of the run, loading included.
            ::usleep(random.bounded(2000, 40000));
            ::kill(pid_t(driver.processId()), SIGKILL);
            QVERIFY(driver.waitForFinished());
            QCOMPARE(driver.exitStatus(), QProcess::CrashExit);

            const QStringList torn = tornFiles(root);
            QVERIFY2(torn.isEmpty(), qPrintable(torn.join(", ")));
            // Killed between a close's move into the archive and its manifest: the next start
            // shows the tab closed, never as an empty ghost of the archived note.
            {
                const TabsStore next(root);
                for (const QUuid &id : next.tabIDs()) {
                    QVERIFY2(!next.text(id).isEmpty()
                            || !QFile::exists(DataDirectory::archivePath(root, id)),
                        qPrintable(id.toString()));
                }
            }
            // Killed before the first start wrote one, there is none yet: its old content.
            if (QFile::exists(DataDirectory::manifestPath(root))) {
                const std::optional<Manifest> manifest
                    = ManifestCodec::decodeCurrent(manifestBytes(root));
                QVERIFY2(manifest && !manifest->tabs.isEmpty(), manifestBytes(root).constData());
            }
        }
        // The kills landed while the driver was at work, not only during its start.
        QVERIFY(!QDir(DataDirectory::archiveFolder(root)).isEmpty(QDir::Files));
        const TabsStore store(root);
        QCOMPARE(store.saveFailure(), QString());
        for (const QString &folder :
            { root, DataDirectory::notesFolder(root), DataDirectory::archiveFolder(root) }) {
            const QStringList temporaries
                = QDir(folder).entryList({ ".*.tovanel-??????" }, QDir::Files | QDir::Hidden);
            QVERIFY2(temporaries.isEmpty(), qPrintable(temporaries.join(", ")));
        }
    }
};

QTEST_GUILESS_MAIN(TestKillLoop)
#include "tst_killloop.moc"
