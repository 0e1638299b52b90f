/*
 * Checks that a folder listing begun on another thread is used only if it still holds when it is
 * asked for. Each test starts from a folder with two files and an old modification time, calls
 * startAhead(), changes something and then compares what take() returns with the real contents.
 * The tests learn that the background listing has ended by counting the process's threads, which
 * ties them to Linux's /proc.
 */
#include "store/folderlisting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

// A listing started ahead is taken only while the folder's stamp says nothing came or went.
class TestFolderListing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The temporary folder is shared by the whole run; the notes folder inside it is made anew
        // for each test and removed by cleanup().
        QVERIFY(m_folder.isValid());
        m_path = m_folder.path() + QStringLiteral("/notes");
        QVERIFY(QDir().mkpath(m_path));
        write(QStringLiteral("a.txt"));
        write(QStringLiteral("b.txt"));
        // Far from now, so that any change below moves the folder's time.
        setFolderTime(1'000'000'000);
    }

    void cleanup() { QVERIFY(QDir(m_path).removeRecursively()); }

    void changesAfterTheStartAreListed_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("listedFirst");
        QTest::addColumn<QStringList>("names");
        // Changes made at once race with the listing thread, which may see the folder before or
        // after them; the answer must be right either way. The other rows make the change once the
        // listing is surely stale.
        for (const bool listedFirst : { false, true }) {
            const QByteArray when = listedFirst ? " after the listing" : " at once";
            QTest::newRow("none" + when) << "" << listedFirst << QStringList { "a.txt", "b.txt" };
            QTest::newRow("added" + when)
                << "add" << listedFirst << QStringList { "a.txt", "b.txt", "c.txt" };
            QTest::newRow("removed" + when) << "remove" << listedFirst << QStringList { "b.txt" };
            // A rename leaves the number of files at two, so a count alone would not reveal it.
            QTest::newRow("renamed" + when)
                << "rename" << listedFirst << QStringList { "b.txt", "d.txt" };
        }
    }
    void changesAfterTheStartAreListed()
    {
        QFETCH(QString, change);
        QFETCH(bool, listedFirst);
        QFETCH(QStringList, names);
        // Counted before startAhead(), so that the count coming back to this value means the extra
        // thread has ended.
        const qsizetype threads = threadCount();
        FolderListing::startAhead(m_path);
        if (listedFirst) {
            // The listing's thread is gone once it has listed.
            QTRY_COMPARE(threadCount(), threads);
        }
        if (change == QLatin1String("add")) {
            write(QStringLiteral("c.txt"));
        } else if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(m_path + QStringLiteral("/a.txt")));
        } else if (change == QLatin1String("rename")) {
            QVERIFY(QFile::rename(
                m_path + QStringLiteral("/a.txt"), m_path + QStringLiteral("/d.txt")));
        }
        QCOMPARE(sorted(FolderListing::take(m_path).names()), names);
    }

    // A folder changed a moment ago may change again under the same time (a file system's tick):
    // its listing ahead is not taken, even when the time says nothing moved.
    void aChangeWithinOneTickIsListed()
    {
        const struct stat before = folderInfo();
        const time_t now = ::time(nullptr);
        // Marks the folder as changed just now, the one case in which an equal time proves
        // nothing.
        setFolderTime(now);
        const qsizetype threads = threadCount();
        FolderListing::startAhead(m_path);
        QTRY_COMPARE(threadCount(), threads);
        write(QStringLiteral("c.txt"));
        // Adding the file moved the folder's time; putting it back imitates a second change within
        // the same tick.
        setFolderTime(now);
        // A precondition: the size must not give the new file away either. On a file system whose
        // folder size grows with each entry, the test stops here.
        QCOMPARE(folderInfo().st_size, before.st_size);
        QCOMPARE(sorted(FolderListing::take(m_path).names()),
            QStringList({ "a.txt", "b.txt", "c.txt" }));
    }

    void anotherFolderIsListedNow()
    {
        FolderListing::startAhead(m_path);
        const QString other = m_folder.path() + QStringLiteral("/other");
        QVERIFY(QDir().mkpath(other));
        QFile file(other + QStringLiteral("/e.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(sorted(FolderListing::take(other).names()), QStringList { "e.txt" });
        // cleanup() removes only the notes folder, so this one is removed here.
        QVERIFY(QDir(other).removeRecursively());
    }

private:
    // Makes an empty file, closed when the QFile goes out of scope. A failed QVERIFY in a helper
    // marks the test as failed but returns only from the helper.
    void write(const QString &name)
    {
        QFile file(m_path + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    void setFolderTime(time_t seconds)
    {
        // The first entry is the access time and the second the modification time, both with zero
        // nanoseconds.
        const timespec times[2] = { { seconds, 0 }, { seconds, 0 } };
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(m_path).constData(), times, 0), 0);
    }

    struct stat folderInfo() const
    {
        // Zeroed first, so a failed stat() yields zeros and not leftover memory.
        struct stat info { };
        ::stat(QFile::encodeName(m_path).constData(), &info);
        return info;
    }

    static qsizetype threadCount()
    {
        // Linux keeps one folder here for each thread of the process.
        return QDir(QStringLiteral("/proc/self/task"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
            .size();
    }

    // A listing's order is up to the file system, so names are sorted before they are compared.
    static QStringList sorted(const QList<QByteArray> &names)
    {
        QStringList list;
        for (const QByteArray &name : names) {
            list.append(QString::fromUtf8(name));
        }
        list.sort();
        return list;
    }

    QTemporaryDir m_folder;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestFolderListing)
#include "tst_folderlisting.moc"
