/*
 * Runs rescue copies through their life on real temporary directories. RescueCopy::write puts
 * notes into one of the folders it is given and returns the path, and that path is what the tests
 * hand on to read, markSeen, dataDirectoryOf or a TabsStore. Looking copies up goes the other way,
 * from folders plus a data directory to paths. Each test makes its own QTemporaryDir, so no files
 * carry over between tests; the process environment is shared, and the last test changes it for
 * the length of one call.
 */
#include "store/rescuecopy.h"
#include "store/tabsstore.h"

#include "storetestsupport.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace StoreTest;

class TestRescueCopy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A folder open to others may belong to someone who wants to read the notes, and a folder
    // that takes no file is no rescue: the first private one that takes the file gets it.
    void goesToTheFirstPrivateFolderThatTakesIt()
    {
        QTemporaryDir dir;
        const QString shared = dir.filePath("shared");
        QVERIFY(QDir().mkpath(shared));
        // Set explicitly because the umask limits what mkpath grants. Each hex digit is one of
        // Qt's classes (owner, user, group, other), and 7 is read 4 + write 2 + execute 1.
        QVERIFY(QFile::setPermissions(shared, QFileDevice::Permissions(0x7777)));
        const QString full = dir.filePath("full");
        QVERIFY(QDir().mkpath(full));
        // Owner-only, so this folder is not passed over for being open; it has to be given up
        // because the write fails.
        QVERIFY(
            QFile::setPermissions(full, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Deliberately not created here: write has to make both levels itself.
        const QString fresh = dir.filePath("fresh/rescue");
        const QList<RescueCopy::Note> notes { { QUuid::createUuid(), "Shopping",
                                                  "## Shopping\nmilk" },
            { QUuid::createUuid(), "Ny flik", "second note" } };

        std::optional<QString> path;
        {
            // The block bounds the lifetime of both guards, so they are gone before the second
            // write, while path outlives them.
            FileSizeLimit fullDisk(16);
            ReadOnlyFolder readOnly(full);
            path = RescueCopy::write({ shared, full }, dir.filePath("data"), notes, "No space");
            QCOMPARE(path, std::nullopt);
        }
        path = RescueCopy::write({ shared, fresh }, dir.filePath("data"), notes, "No space");
        QVERIFY(path);
        QCOMPARE(QFileInfo(*path).path(), fresh);
        // The open folder came first in the list, so this also shows that no partial file was left
        // there on the way to the next one.
        QVERIFY(filesIn(shared).isEmpty());
        // The mask keeps the group and other digits: 0x7700 gives 0, while 0x7750 would give
        // 0x0050 and fail.
        QCOMPARE(QFileInfo(fresh).permissions() & 0x0077, 0);
        const QString text = QString::fromUtf8(readBytes(*path));
        QVERIFY(text.contains(dir.filePath("data")));
        QVERIFY(text.contains("(No space)"));
        QVERIFY(text.contains(
            "===== Shopping (" + notes[0].id.toString(QUuid::WithoutBraces).toUpper()));
        // The note was passed without a final newline; the file supplies one.
        QVERIFY(text.contains("## Shopping\nmilk\n"));
        QVERIFY(text.contains("second note"));
        QCOMPARE(
            RescueCopy::existing({ shared, fresh }, dir.filePath("data")), QStringList { *path });
    }

    // A rescue copy is its own data folder's: another folder's Tovanel never announces it. Once
    // seen to, it is not announced again; a month later it goes.
    void belongsToItsDataFolder()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("rescue");
        const QString mine = dir.filePath("notes");
        QVERIFY(QDir().mkpath(mine));
        const QString otherFolder = dir.filePath("rescue of another");
        // The directory name ends in brackets, as the reason does in the file, so reading the
        // directory back must not confuse the two.
        const std::optional<QString> other
            = RescueCopy::write({ otherFolder }, dir.filePath("other notes (work)"),
                { { QUuid::createUuid(), "x", "x" } }, "No space left on device");
        QVERIFY(other);
        // Written with a trailing slash but looked up without one below: both spellings must count
        // as the same data directory.
        const std::optional<QString> own = RescueCopy::write({ folder }, mine + "/",
            { { QUuid::createUuid(), "x", "x" } }, "No space left on device");
        QVERIFY(own);
        QCOMPARE(RescueCopy::dataDirectoryOf(*other), dir.filePath("other notes (work)"));
        QCOMPARE(RescueCopy::existing({ otherFolder, folder }, mine), QStringList { *own });
        QCOMPARE(
            RescueCopy::existing({ otherFolder, folder }, dir.filePath("third")), QStringList());

        RescueCopy::markSeen(*own);
        QCOMPARE(RescueCopy::existing({ folder }, mine), QStringList());
        QVERIFY(QFile::exists(*own));

        RescueCopy::removeOlderThan({ folder }, QDateTime::currentDateTime().addDays(-30));
        // One file is the copy and the other comes from markSeen, as a write alone leaves one file
        // (see otherFolder below). Both are newer than the cutoff of 30 days ago, so both stay.
        QCOMPARE(filesIn(folder).size(), 2);
        // A cutoff one minute ahead makes files written just now count as old, without touching
        // their timestamps. The copy and its companion must go together.
        RescueCopy::removeOlderThan({ folder }, QDateTime::currentDateTime().addSecs(60));
        QCOMPARE(filesIn(folder), QStringList());
        QCOMPARE(filesIn(otherFolder).size(), 1);
    }

    // Restore puts the rescued notes back as tabs, leaves out what a tab holds already, and
    // sees to the copy.
    void restoresTheNotesAsTabs()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath("notes");
        TabsStore store(data);
        store.setActiveText("already open");
        // Each note is a separate case. The first is new; the second has a fresh id but the text
        // of the open tab, so it is left out; the third has the open tab's id but other text, so
        // it must come back. Its first line starts like a note header and must not split it in two
        // when read.
        const QList<RescueCopy::Note> notes { { QUuid::createUuid(), "Shopping",
                                                  "## Shopping\nmilk\n" },
            { QUuid::createUuid(), "Ny flik", "already open" },
            { store.activeTabID(), "Plans", "===== not a header\n\nplans" } };
        const std::optional<QString> path
            = RescueCopy::write({ dir.filePath("rescue") }, data, notes, "No space left on device");
        QVERIFY(path);
        QCOMPARE(RescueCopy::read(*path).size(), 3);
        QCOMPARE(RescueCopy::read(*path).at(0).text, notes.at(0).text);
        QCOMPARE(RescueCopy::read(*path).at(2).id, notes.at(2).id);
        store.setRescuedFile(*path);
        const qsizetype before = store.tabIDs().size();

        store.restoreRescuedNotes();
        QCOMPARE(store.tabIDs().size(), before + 2);
        // Restored tabs are appended in file order, skipping the duplicate: with one tab before,
        // notes 0 and 2 land at indexes 1 and 2. The first restored one becomes active.
        QCOMPARE(store.text(store.tabIDs().at(before)), notes.at(0).text);
        QCOMPARE(store.text(store.tabIDs().at(before + 1)), notes.at(2).text);
        QCOMPARE(store.activeTabID(), store.tabIDs().at(before));
        QCOMPARE(store.rescuedFile(), QString());
        QCOMPARE(RescueCopy::existing({ dir.filePath("rescue") }, data), QStringList());
        // Pending changes must be written out before the note file is read straight from disk.
        store.flush();
        QCOMPARE(readBytes(DataDirectory::notePath(data, store.activeTabID())),
            notes.at(0).text.toUtf8());
    }

    // Two rescues by one program within one second are two files.
    void aSecondCopyKeepsTheFirst()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("rescue");
        const QString data = dir.filePath("notes");
        const std::optional<QString> first = RescueCopy::write(
            { folder }, data, { { QUuid::createUuid(), "One", "first text" } }, "No space");
        const std::optional<QString> second = RescueCopy::write(
            { folder }, data, { { QUuid::createUuid(), "Two", "second text" } }, "No space");
        QVERIFY(first && second);
        QVERIFY(*first != *second);
        // Different paths alone would not prove that the first copy kept its content, so both are
        // read back.
        QCOMPARE(RescueCopy::read(*first).at(0).text, QStringLiteral("first text"));
        QCOMPARE(RescueCopy::read(*second).at(0).text, QStringLiteral("second text"));
    }

    // The runtime folder goes at logout: it is the last resort. TOVANEL_RESCUE_DIR stands in for
    // the folders that outlive it.
    void runtimeFolderIsTriedLast_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("stayingFolder");
        QTest::addColumn<int>("count");
        // The pattern allows one path component after the prefix: /var/tmp/tovanel-1000 matches,
        // /var/tmp/tovanel-1000/x does not. The next row expects just the chosen folder and the
        // runtime one.
        QTest::newRow("the usual folders") << QString() << "^/var/tmp/tovanel-[^/]+$" << 4;
        QTest::newRow("TOVANEL_RESCUE_DIR") << "/srv/rescue"
                                            << "^/srv/rescue$" << 2;
    }

    void runtimeFolderIsTriedLast()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, stayingFolder);
        QFETCH(int, count);
        QTemporaryDir runtime;
        const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray previousChosen = qgetenv("TOVANEL_RESCUE_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("TOVANEL_RESCUE_DIR", QFile::encodeName(chosen));
        const QStringList folders = RescueCopy::candidateFolders(QDir::homePath());
        // Written back before the first QCOMPARE, because a failing one returns from the function
        // at once and would leave the changed values to whatever runs next.
        qputenv("XDG_RUNTIME_DIR", previousRuntime);
        qputenv("TOVANEL_RESCUE_DIR", previousChosen);
        QCOMPARE(folders.size(), count);
        QCOMPARE(folders.last(), runtime.path() + "/tovanel-rescue");
        QCOMPARE(folders.filter(QRegularExpression(stayingFolder)).size(), 1);
    }
};

// Uses QCoreApplication, so no display is needed. The moc file is included afterwards because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestRescueCopy)
#include "tst_rescuecopy.moc"
