#include "store/datadirectory.h"
#include "store/tabsstore.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace {

// A small tmpfs of its own, unmounted again at the end; isMounted() is false where this process
// may not mount (not root, or no mount namespace rights).
class SmallFilesystem {
public:
    explicit SmallFilesystem(const QString &path)
        : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted = ::mount("tovanel-test", QFile::encodeName(path), "tmpfs", MS_NOSUID | MS_NODEV,
                        "size=256k,mode=0700")
            == 0;
    }
    ~SmallFilesystem()
    {
        if (m_mounted) {
            ::umount2(QFile::encodeName(m_path), MNT_DETACH);
        }
    }
    SmallFilesystem(const SmallFilesystem &) = delete;
    SmallFilesystem &operator=(const SmallFilesystem &) = delete;

    bool isMounted() const { return m_mounted; }

    // Fills what space is left with one file.
    void fill() const
    {
        QFile filler(m_path + "/filler");
        if (filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size()) { }
            // What is left is less than a block; take it too.
            while (filler.write("f", 1) == 1) { }
        }
    }
    void free() const { QFile::remove(m_path + "/filler"); }

private:
    QString m_path;
    bool m_mounted = false;
};

} // namespace

// The store on a real filesystem that runs full: the failure is shown with the system's words,
// nothing typed is lost, and once space is back the retry writes everything without a keystroke.
class TestFullDisk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fullDiskIsShownRetriedAndLosesNothing()
    {
        QTemporaryDir dir;
        const SmallFilesystem disk(dir.filePath("disk"));
        if (!disk.isMounted()) {
            QSKIP(qPrintable(
                "cannot mount a tmpfs here: " + QString::fromLocal8Bit(std::strerror(errno))));
        }
        const QString root = dir.filePath("disk/data");
        TabsStore store(root);
        const QUuid first = store.activeTabID();
        store.setActiveText(QStringLiteral("saved before the disk ran full"));
        store.flush();
        disk.fill();

        const QString typed = QStringLiteral("typed on a full disk ") + QString(80000, u't');
        store.setActiveText(typed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not save .*/notes/"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not save .*manifest"));
        store.flush();
        const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
        QCOMPARE(store.saveFailure(), noSpace);

        // Closing the tab can put its text nowhere: it stays.
        store.newTab();
        store.select(first);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not save .*/trash/"));
        store.close(first);
        QVERIFY(store.tabIDs().contains(first));
        QCOMPARE(store.text(first), typed);

        QSignalSpy status(&store, &TabsStore::saveFailureChanged);
        disk.free();
        QVERIFY(status.wait(NoteWriter::saveRetryIntervalMs * 2));
        QCOMPARE(store.saveFailure(), QString());
        QFile note(DataDirectory::notePath(root, first));
        QVERIFY(note.open(QIODevice::ReadOnly));
        QCOMPARE(note.readAll(), typed.toUtf8());
        QVERIFY(QDir(root).entryList({ "*.??????" }, QDir::Files | QDir::Hidden).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
