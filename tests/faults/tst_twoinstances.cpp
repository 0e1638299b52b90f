/*
 * Checks what SingleInstance::claim does when the data folder is already locked by a holder that
 * the claimer's own runtime folder does not lead to. RuntimeFolder switches the environment
 * between claims, so one process can play both sides. In the first test the holder is a live
 * instance and the late claim must reach it; in the second it is a bare file lock that nobody
 * answers for, and the claim must fail and leave the folder as it was.
 */
#include "platform/singleinstance.h"
#include "store/datadirectory.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <future>
#include <sys/file.h>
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
// XDG_RUNTIME_DIR, a bind mount): the lock inside the data folder keeps one of them out.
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
        const int held = ::open(QFile::encodeName(DataDirectory::lockPath(m_dataDirectory)),
            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(held >= 0);
        // flock belongs to the open file description, so a second open of the same file conflicts
        // even within this process.
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        // Six bytes: a process number, its newline and an empty second line. The error text
        // checked below must quote this 4242.
        QCOMPARE(::write(held, "4242\n\n", 6), 6);
        // Taken after the lock file is written, so only changes made by the late claim can differ.
        const QStringList before = listing(m_dataDirectory);

        const RuntimeFolder other(m_temp->filePath("runtime-c"));
        SingleInstance late(m_dataDirectory);
        QCOMPARE(late.claim({ InstanceCommand::Show, {} }), SingleInstance::Claim::Failed);
        QVERIFY2(
            late.errorString().contains("in use by process 4242"), qPrintable(late.errorString()));
        QCOMPARE(listing(m_dataDirectory), before);
        ::close(held);
    }

private:
    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_dataDirectory;
};

QTEST_GUILESS_MAIN(TestTwoInstances)
#include "tst_twoinstances.moc"
