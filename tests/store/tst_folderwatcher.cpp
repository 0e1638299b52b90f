/*
 * Changes a watched folder the way other programs do and checks which paths the watcher's changed
 * signal carries. The set-up creates the notes folder and one note before the watcher starts, so
 * that they are not news, and attaches a signal spy last. Tests then write, rename or delete files
 * and wait on the spy, which runs the event loop in which reports arrive.
 */
#include "store/folderwatcher.h"
#include "store/syncnames.h"

#include "storetestsupport.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace StoreTest;

// The watcher under a scripted outside writer doing what sync tools and editors do.
class TestFolderWatcher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(notes()));
        writeBytes(note(), "before");
        // The trash folder is named here but does not exist yet; the watcher must start all the
        // same.
        m_watcher
            = std::make_unique<FolderWatcher>(m_dir->path(), QStringList { "notes", "trash" });
        QVERIFY(m_watcher->isWatching());
        m_spy = std::make_unique<QSignalSpy>(m_watcher.get(), &FolderWatcher::changed);
    }

    void outsideWritesAreReportedOnceSettled_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("delete and rename, as Syncthing replaces") << "replace";
        QTest::newRow("rename from a temporary") << "rename";
        QTest::newRow("append in place") << "append";
        QTest::newRow("sed -i") << "sed";
        QTest::newRow("conflict copy appearing") << "conflict";
    }

    void outsideWritesAreReportedOnceSettled()
    {
        QFETCH(QString, how);
        QString expected = note();
        if (how == "replace" || how == "rename") {
            const QString temporary = notes() + "/.syncthing." + noteName() + ".tmp";
            writeBytes(temporary, "after");
            // Deleting first leaves a moment without the note. The report must come after the
            // rename and name just the note, not its loss.
            if (how == "replace") {
                QVERIFY(QFile::remove(note()));
            }
            // std::rename replaces an existing file, which the "rename" row relies on;
            // QFile::rename would refuse because the note is still there.
            QCOMPARE(std::rename(qPrintable(temporary), qPrintable(note())), 0);
        } else if (how == "append") {
            QFile file(note());
            QVERIFY(file.open(QIODevice::Append));
            // The bytes may stay in QFile's buffer until it closes at the end of this block,
            // before the wait begins.
            file.write(" and after");
        } else if (how == "sed") {
            // GNU sed -i writes a new file and renames it over the note, so this row also covers a
            // temporary name chosen by another program.
            QCOMPARE(QProcess::execute("sed", { "-i", "s/before/after/", note() }), 0);
        } else {
            // Cutting four characters removes ".txt", so the conflict mark goes between the
            // identifier and the extension.
            expected = notes() + "/" + noteName().chopped(4)
                + ".sync-conflict-20270102-225217-QHVEJ5O.txt";
            writeBytes(expected, "theirs");
        }
        QVERIFY(m_spy->wait());
        QCOMPARE(m_spy->size(), 1);
        // The set must equal the one path: the temporary was made in the same watched folder, yet
        // must not appear.
        QCOMPARE(m_spy->at(0).at(0).value<QSet<QString>>(), QSet<QString>({ expected }));
        QCOMPARE(m_spy->at(0).at(1).toBool(), false);
    }

    // Temporaries and a sync tool's own files are no change to the notes.
    void temporariesAreNotReported()
    {
        const QStringList names { ".syncthing." + noteName() + ".tmp",
            "~syncthing~" + noteName() + ".tmp", noteName() + ".part", ".~lock." + noteName() + "#",
            noteName() + ".aB3dE9", ".stignore" };
        for (const QString &name : names) {
            writeBytes(notes() + "/" + name, "scratch");
            QVERIFY(QFile::remove(notes() + "/" + name));
        }
        writeBytes(m_dir->filePath(".stfolder/marker"), "");
        // A change that counts, made last: it alone is reported.
        writeBytes(m_dir->filePath("manifest.json"), "{}");
        // Waiting for a report that must come avoids waiting for silence. Had a temporary counted,
        // its path would be in this first report.
        QVERIFY(m_spy->wait());
        QCOMPARE(m_spy->at(0).at(0).value<QSet<QString>>(),
            QSet<QString>({ m_dir->filePath("manifest.json") }));
    }

    // trash/ made after the watch began (a first close, or a sync tool bringing it) is watched.
    void aFolderMadeLaterIsWatched()
    {
        QVERIFY(QDir().mkpath(m_dir->filePath("trash")));
        QVERIFY(m_spy->wait());
        // Creating the folder causes a report of its own; it is awaited and dropped so that the
        // next wait is for the note.
        m_spy->clear();
        writeBytes(m_dir->filePath("trash/") + noteName(), "archived");
        QVERIFY(m_spy->wait());
        // Only containment is asked for, as the report may name other paths too.
        QVERIFY(m_spy->last().at(0).value<QSet<QString>>().contains(
            m_dir->filePath("trash/") + noteName()));
    }

private:
    QString notes() const { return m_dir->filePath("notes"); }
    static QString noteName() { return QStringLiteral("6F1C2A4E-93D5-4B7A-8E21-5C0F7D3A19B4.txt"); }
    QString note() const { return notes() + u'/' + noteName(); }

    // Members are destroyed in reverse order at the end of the run: the spy, then the watcher,
    // then the folder it watches.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FolderWatcher> m_watcher;
    std::unique_ptr<QSignalSpy> m_spy;
};

QTEST_GUILESS_MAIN(TestFolderWatcher)
#include "tst_folderwatcher.moc"
