#include "store/atomicfile.h"
#include "store/notefile.h"
#include "store/tabsstore.h"

#include "storetestsupport.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <utime.h>

using namespace StoreTest;

namespace {

void setModified(const QString &path, qint64 secondsAgo)
{
    const time_t when = ::time(nullptr) - secondsAgo;
    const utimbuf times { when, when };
    QCOMPARE(::utime(QFile::encodeName(path).constData(), &times), 0);
}

const QString noteName = QStringLiteral("0C2F6A53-52E4-4E0B-9D6A-6C1B8E2F4A10.txt");

} // namespace

// What a process killed with SIGKILL leaves in the data folder, as the next start finds it.
class TestCrashLeftovers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and replaces the folder, so no test sees another's files.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    // Only the copies our own writes make are removed, and only when they were left before the
    // run began: a copy changed since is another writer's, unless the clock is plainly behind
    // the file times. Names that merely look like a temporary's are someone's files.
    void staleTemporaryCopiesAreRemovedAtLoad_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<bool>("removed");
        constexpr qint64 day = 86400;
        QTest::newRow("manifest copy") << ""
                                       << ".manifest.json.tovanel-a1B2c3" << day << true;
        QTest::newRow("note copy") << "notes"
                                   << "." + noteName + ".tovanel-Xy7zQ0" << day << true;
        QTest::newRow("archive copy") << "trash"
                                      << "." + noteName + ".tovanel-000aaa" << day << true;
        QTest::newRow("copy from a clock set back a day")
            << "notes"
            << "." + noteName + ".tovanel-Fut0re" << -day << true;
        QTest::newRow("copy being written now")
            << ""
            << ".manifest.json.tovanel-Fresh1" << qint64(-10) << false;
        QTest::newRow("the user's manifest.json.backup") << ""
                                                         << "manifest.json.backup" << day << false;
        QTest::newRow("an editor's note.txt.before")
            << "notes" << noteName + ".before" << day << false;
        QTest::newRow("another program's note.txt.a1B2c3")
            << "notes" << noteName + ".a1B2c3" << day << false;
        QTest::newRow("not a note's copy") << ""
                                           << ".mine.txt.tovanel-a1B2c3" << day << false;
        QTest::newRow("a longer suffix") << ""
                                         << ".manifest.json.tovanel-a1B2c3d" << day << false;
    }

    void staleTemporaryCopiesAreRemovedAtLoad()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(qint64, secondsAgo);
        QFETCH(bool, removed);
        writeManifest(root(), manifestWithColors({ 0 }));
        const QString path = QDir(QDir(root()).filePath(folder)).filePath(name);
        writeBytes(path, "half written");
        setModified(path, secondsAgo);

        const TabsStore store(root());
        QCOMPARE(!QFile::exists(path), removed);
    }

    // A write leaves no copy behind, and the copy it makes while writing is one the next start
    // knows for its own.
    void writesNameTheirCopiesAsTheCleanUpExpects()
    {
        const QString name = AtomicFile::temporaryName(noteName);
        QCOMPARE(AtomicFile::temporaryTarget(name), noteName);
        QVERIFY(name.startsWith("." + noteName + ".tovanel-"));
        QCOMPARE(AtomicFile::write(QDir(root()).filePath(noteName), "text"), std::nullopt);
        QCOMPARE(filesIn(root()), QStringList { noteName });
    }

    // Killed between moving the note into the archive and writing the manifest: the tab is
    // closed at the next start, not back as an empty ghost, and the archive keeps its text. A
    // tab that merely has no file yet stays.
    void tabClosedBeforeTheKillStaysClosed()
    {
        const Manifest manifest = manifestWithColors({ 0, 1, 2 });
        writeManifest(root(), manifest);
        const QUuid closed = manifest.tabs.at(0).id;
        const QUuid open = manifest.tabs.at(1).id;
        writeBytes(DataDirectory::archivePath(root(), closed), "archived before the kill");
        writeBytes(DataDirectory::notePath(root(), open), "still open");

        const TabsStore store(root());
        QCOMPARE(store.tabIDs(), (QList<QUuid> { open, manifest.tabs.at(2).id }));
        QCOMPARE(store.activeTabID(), open);
        QCOMPARE(store.text(open), QStringLiteral("still open"));
        QCOMPARE(readManifest(root()).value("tabs").toArray().size(), 2);
        QCOMPARE(store.archivedNotes().size(), 1);
        QCOMPARE(store.archivedNotes().first().text, QStringLiteral("archived before the kill"));
    }

private:
    QString root() const { return m_dir->path(); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestCrashLeftovers)
#include "tst_crashleftovers.moc"
