#include "platform/singleinstance.h"
#include "store/datadirectory.h"
#include "store/tabsstore.h"

#include "store/storetestsupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Sets XDG_RUNTIME_DIR for as long as it lives.
class RuntimeFolder {
public:
    explicit RuntimeFolder(const QString &path)
        : m_previous(qgetenv("XDG_RUNTIME_DIR"))
    {
        // The previous value is already saved by the initializer. The folder gets owner-only
        // access, as the XDG base directory specification demands of a runtime folder.
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path));
    }
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", m_previous); }
    RuntimeFolder(const RuntimeFolder &) = delete;
    RuntimeFolder &operator=(const RuntimeFolder &) = delete;

private:
    QByteArray m_previous;
};

// Another process holding an flock on path (a folder or a file) until it is destroyed, as a
// running Tovanel of this version (the folder) or of an earlier one (its `.lock`) does.
class LockHolder {
public:
    explicit LockHolder(const QString &path)
    {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        const QByteArray name = QFile::encodeName(path);
        m_pid = ::fork();
        if (m_pid == 0) {
            const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
            const char taken = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
            [[maybe_unused]] const ssize_t told = ::write(ready[1], &taken, 1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char taken = 'n';
        m_held = m_pid > 0 && ::read(ready[0], &taken, 1) == 1 && taken == 'y';
        ::close(ready[0]);
    }
    ~LockHolder()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

    [[nodiscard]] bool held() const { return m_held; }
    [[nodiscard]] pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    bool m_held = false;
};

// One "name size time" string per direct entry, hidden ones included, so a new file or a rewrite
// of equal size shows up when two listings are compared. Subfolders are not descended into.
QStringList listing(const QString &folder)
{
    QStringList entries;
    for (const QFileInfo &info :
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        entries.append(info.fileName() + u' ' + QString::number(info.size()) + u' '
            + info.lastModified().toString(Qt::ISODateWithMs));
    }
    return entries;
}

} // namespace

// Two processes on one data folder that do not meet in one runtime folder (a second
// XDG_RUNTIME_DIR, a bind mount): the lock on the data folder keeps one of them out.
class TestTwoInstances : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function, so no lock or file carries over from the other test.
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        m_dataDirectory = m_temp->filePath("notes");
    }

    void secondRuntimeFolderHandsItsCommandToTheHolder()
    {
        // Optional so that it can end early: reset() below restores the variable while the running
        // instance keeps its claim.
        std::optional<RuntimeFolder> first;
        first.emplace(m_temp->filePath("runtime-a"));
        SingleInstance running(m_dataDirectory);
        QCOMPARE(running.claim({}), SingleInstance::Claim::Primary);
        first.reset();
        QSignalSpy received(&running, &SingleInstance::requestReceived);

        const RuntimeFolder second(m_temp->filePath("runtime-b"));
        // The late claim runs on its own thread because this one has to spin the event loop, in
        // received.wait(), for the running instance to take the request. Calling get() first would
        // block that loop.
        auto claim = std::async(std::launch::async, [this] {
            SingleInstance late(m_dataDirectory);
            return late.claim({ InstanceCommand::Toggle, {} });
        });
        QVERIFY(received.wait());
        QCOMPARE(claim.get(), SingleInstance::Claim::Forwarded);
        QCOMPARE(received.at(0).at(0).value<InstanceRequest>().command, InstanceCommand::Toggle);
    }

    void unreachableHolderIsNamedAndNothingIsTouched()
    {
        QVERIFY(QDir().mkpath(m_dataDirectory + "/notes"));
        const LockHolder other(m_dataDirectory);
        QVERIFY(other.held());
        const QStringList before = listing(m_dataDirectory);

        const RuntimeFolder runtime(m_temp->filePath("runtime-c"));
        SingleInstance late(m_dataDirectory);
        QCOMPARE(late.claim({ InstanceCommand::Show, {} }), SingleInstance::Claim::Failed);
        QVERIFY2(
            late.errorString().contains(QStringLiteral("in use by process %1").arg(other.pid())),
            qPrintable(late.errorString()));
        QCOMPARE(listing(m_dataDirectory), before);
    }

    // A sync tool ships whatever changes in the folder: running Tovanel changes nothing there,
    // and a folder that cannot be written (or has no inode left) is held all the same.
    void holdingTheFolderWritesNothingIntoIt()
    {
        QVERIFY(QDir().mkpath(m_dataDirectory + "/notes"));
        QVERIFY(QDir().mkpath(m_dataDirectory + "/trash"));
        QFile manifest(m_dataDirectory + "/manifest.json");
        QVERIFY(manifest.open(QIODevice::WriteOnly));
        manifest.write("{}");
        manifest.close();
        const QStringList before = listing(m_dataDirectory);
        struct stat folderBefore { };
        QCOMPARE(::stat(QFile::encodeName(m_dataDirectory), &folderBefore), 0);

        const RuntimeFolder runtime(m_temp->filePath("runtime-d"));
        for (int run = 0; run < 2; ++run) {
            SingleInstance running(m_dataDirectory);
            QCOMPARE(running.claim({}), SingleInstance::Claim::Primary);
            QCOMPARE(listing(m_dataDirectory), before);
        }
        struct stat folderAfter { };
        QCOMPARE(::stat(QFile::encodeName(m_dataDirectory), &folderAfter), 0);
        QCOMPARE(folderAfter.st_mtim.tv_nsec, folderBefore.st_mtim.tv_nsec);
        QCOMPARE(folderAfter.st_mtim.tv_sec, folderBefore.st_mtim.tv_sec);
    }

    // The `.lock` of earlier versions: removed once nobody holds it, and while an earlier
    // version still runs on the folder, that one keeps it.
    void legacyLockIsMovedAway()
    {
        QVERIFY(QDir().mkpath(m_dataDirectory + "/notes"));
        const QString legacy = DataDirectory::legacyLockPath(m_dataDirectory);
        QFile record(legacy);
        QVERIFY(record.open(QIODevice::WriteOnly));
        record.write("4242\n/run/user/0/tovanel-0123456789abcdef.socket\n");
        record.close();
        const RuntimeFolder runtime(m_temp->filePath("runtime-e"));
        {
            const LockHolder earlierVersion(legacy);
            QVERIFY(earlierVersion.held());
            SingleInstance late(m_dataDirectory);
            QCOMPARE(late.claim({}), SingleInstance::Claim::Failed);
            QVERIFY2(late.errorString().contains("in use by process 4242"),
                qPrintable(late.errorString()));
            QVERIFY(QFile::exists(legacy));
        }
        SingleInstance running(m_dataDirectory);
        QCOMPARE(running.claim({}), SingleInstance::Claim::Primary);
        QVERIFY(!QFile::exists(legacy));
    }

    // A folder that refuses new entries (read-only, or out of inodes) is held all the same, and
    // its notes open; only saving says what is wrong.
    void readOnlyFolderIsHeldAndItsNotesOpen()
    {
        const Manifest manifest = StoreTest::manifestWithColors({ 0 });
        StoreTest::writeManifest(m_dataDirectory, manifest);
        StoreTest::writeBytes(
            DataDirectory::notePath(m_dataDirectory, manifest.tabs.first().id), "kept safe");
        QVERIFY(QDir().mkpath(DataDirectory::archiveFolder(m_dataDirectory)));
        const StoreTest::ReadOnlyFolder readOnly(m_dataDirectory);
        if (!readOnly.isLocked()) {
            QSKIP("cannot make a folder read-only here");
        }
        const RuntimeFolder runtime(m_temp->filePath("runtime-f"));
        SingleInstance running(m_dataDirectory);
        QCOMPARE(running.claim({}), SingleInstance::Claim::Primary);
        const TabsStore store(m_dataDirectory);
        QCOMPARE(store.text(manifest.tabs.first().id), QStringLiteral("kept safe"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_dataDirectory;
};

QTEST_GUILESS_MAIN(TestTwoInstances)
#include "tst_twoinstances.moc"
