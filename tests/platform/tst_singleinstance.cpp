/*
 * Plays the two sides of the single-instance socket against each other. A SingleInstance claims a
 * data directory by listening on a socket whose path instanceAddress derives from that directory,
 * and a forwarded request comes out of it as requestReceived. Some tests use plain system calls on
 * the socket to act as a dead, hung or garbled peer. The last test looks at the folder
 * privateRuntimeDirectory picks when XDG_RUNTIME_DIR is unset or open to others.
 */
#include "platform/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// The running instance and a later process, both in this process: the later one forwards from a
// thread of its own, since the running one answers from this thread's event loop.
class TestSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row, so every run has a directory, and with it a socket
    // address, of its own. Replacing m_temp deletes the previous folder. The notes folder is just
    // named here, not created.
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        m_dataDirectory = m_temp->filePath("notes");
    }

    void nothingRunning()
    {
        const SingleInstance instance(m_dataDirectory);
        // forward() needs no claim() first. With nobody listening it must report NotRunning, which
        // differs from the NoAnswer given for a hung instance.
        QCOMPARE(instance.forward({ InstanceCommand::Toggle, {} }), ForwardResult::NotRunning);
    }

    void deliversRequestsInOrder()
    {
        SingleInstance running(m_dataDirectory);
        QCOMPARE(running.claim({ InstanceCommand::Start, {} }), SingleInstance::Claim::Primary);
        // Set up before anything is sent, so that no request can slip past the count.
        QSignalSpy received(&running, &SingleInstance::requestReceived);

        const InstanceRequest toggle { InstanceCommand::Toggle, "startup-42_TIME9" };
        // The order of the next steps matters: wait() runs the event loop that answers the
        // request. Calling get() first would block this thread, and the answer would never be
        // sent.
        auto result = forwardInBackground(toggle);
        QVERIFY(received.wait());
        QCOMPARE(result.get(), ForwardResult::Delivered);
        // Sent after the first result is in, which fixes the order that the checks below expect.
        result = forwardInBackground({ InstanceCommand::Quit, {} });
        QVERIFY(received.wait());
        QCOMPARE(result.get(), ForwardResult::Delivered);

        QCOMPARE(received.size(), 2);
        QCOMPARE(received.at(0).at(0).value<InstanceRequest>(), toggle);
        QCOMPARE(received.at(1).at(0).value<InstanceRequest>().command, InstanceCommand::Quit);
    }

    void eachDataDirectoryHasItsOwnInstance()
    {
        SingleInstance first(m_dataDirectory);
        SingleInstance second(m_temp->filePath("other notes"));
        // Both claims are held at the same time in one process, so the lock goes by directory and
        // not by process.
        QCOMPARE(first.claim({}), SingleInstance::Claim::Primary);
        QCOMPARE(second.claim({}), SingleInstance::Claim::Primary);
    }

    void spellingsOfOneFolderMeet()
    {
        QVERIFY(QDir().mkpath(m_temp->filePath("real")));
        QVERIFY(QFile::link(m_temp->filePath("real"), m_temp->filePath("link")));
        const auto address = [](const QString &path) { return instanceAddress(path)->socketPath; };
        const QString real = address(m_temp->filePath("real/notes"));
        // real/notes does not exist yet, so the link has to be resolved in the part of the path
        // that does exist.
        QCOMPARE(address(m_temp->filePath("link/notes")), real);
        // Dots, a trailing slash and the link must all drop out: link/.. is the temporary folder
        // again, which leaves real/notes.
        QCOMPARE(address(m_temp->filePath("link/../real/./notes/")), real);
        QVERIFY(QDir().mkpath(m_temp->filePath("real/notes")));
        // Creating the folder must not change the address, or a process started before that and
        // one started after it would miss each other.
        QCOMPARE(address(m_temp->filePath("link/notes")), real);
        // Guards against an address that is the same for every folder, which would pass the
        // comparisons above.
        QVERIFY(address(m_temp->filePath("real/other")) != real);
    }

    void replacesTheSocketOfACrashedInstance()
    {
        const QString socketPath = instanceAddress(m_dataDirectory)->socketPath;
        leaveDeadSocket(socketPath);
        QVERIFY(QFile::exists(socketPath));

        SingleInstance running(m_dataDirectory);
        // bind() fails on a path that already exists, so claim() has to find out that nobody
        // listens there and clear the file away.
        QCOMPARE(running.claim({}), SingleInstance::Claim::Primary);
        QSignalSpy received(&running, &SingleInstance::requestReceived);
        auto result = forwardInBackground({ InstanceCommand::Show, {} });
        // A claim alone does not show that the new socket works, so a request is sent through it
        // as well.
        QVERIFY(received.wait());
        QCOMPARE(result.get(), ForwardResult::Delivered);
    }

    // Someone listens but never answers: a hung instance is not replaced by a second one.
    void waitsNoLongerThanTheTimeoutForAHungInstance()
    {
        const QString socketPath = instanceAddress(m_dataDirectory)->socketPath;
        const int hung = listenWithoutAnswering(socketPath);
        // The kernel completes the connection from the backlog, so connecting succeeds and just
        // the answer is missing. That must give NoAnswer after the 100 ms passed here, not
        // NotRunning.
        QCOMPARE(forwardToRunningInstance(
                     socketPath, { InstanceCommand::Toggle, {} }, std::chrono::milliseconds(100)),
            ForwardResult::NoAnswer);
        SingleInstance late(m_dataDirectory);
        // Failed rather than Primary: taking over would leave two instances on the same notes. The
        // socket file has to stay too, as it still belongs to the hung instance.
        QCOMPARE(late.claim({}), SingleInstance::Claim::Failed);
        QVERIFY(late.errorString().contains("does not answer"));
        QVERIFY(QFile::exists(socketPath));
        ::close(hung);
    }

    void endingTheRunFreesTheFolder()
    {
        const QString socketPath = instanceAddress(m_dataDirectory)->socketPath;
        {
            SingleInstance running(m_dataDirectory);
            QCOMPARE(running.claim({}), SingleInstance::Claim::Primary);
            QVERIFY(QFile::exists(socketPath));
        }
        // Leaving the block destroyed the instance, and its destructor must take the socket file
        // along.
        QVERIFY(!QFile::exists(socketPath));
        SingleInstance next(m_dataDirectory);
        QCOMPARE(next.claim({}), SingleInstance::Claim::Primary);
    }

    void socketIsPrivate()
    {
        SingleInstance running(m_dataDirectory);
        QCOMPARE(running.claim({}), SingleInstance::Claim::Primary);
        struct stat info { };
        QCOMPARE(::stat(QFile::encodeName(instanceAddress(m_dataDirectory)->socketPath), &info), 0);
        // The mask keeps the bits for group and others: mode 0600 gives 0, while 0660 would leave
        // 060 and fail.
        QCOMPARE(info.st_mode & (S_IRWXG | S_IRWXO), 0U);
    }

    // The socket's permissions keep other users out; should they be opened up, the peer check
    // still turns another user away. Needs root to act as another user.
    void turnsAwayAnotherUser()
    {
        if (::geteuid() != 0) {
            QSKIP("needs root to connect as another user");
        }
        QTemporaryDir runtime;
        const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
        // The variable points to this folder just while the instance and the address are made. The
        // test counts on the constructor settling the socket path, since claim() runs after the
        // variable has been set back.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        SingleInstance running(m_dataDirectory);
        const QString socketPath = instanceAddress(m_dataDirectory)->socketPath;
        qputenv("XDG_RUNTIME_DIR", previousRuntime);
        QCOMPARE(running.claim({}), SingleInstance::Claim::Primary);
        QSignalSpy received(&running, &SingleInstance::requestReceived);
        // Others may now pass through the folder and write to the socket. Without both changes the
        // connection would already fail on file permissions and the peer check would not be
        // reached.
        QVERIFY(::chmod(QFile::encodeName(runtime.path()), 0711) == 0);
        QVERIFY(::chmod(QFile::encodeName(socketPath), 0777) == 0);

        const pid_t child = ::fork();
        // The child reports through its exit code: the ForwardResult as a number, or 99 if it
        // could not change user. _exit skips the cleanup that would delete the parent's temporary
        // folders.
        if (child == 0) {
            // The group goes first, because after setuid the process no longer has the right to
            // change it.
            const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
            ::_exit(dropped
                    ? int(forwardToRunningInstance(socketPath, { InstanceCommand::Quit, {} }))
                    : 99);
        }
        int status = 0;
        bool exited = false;
        // Keeps its result once the child is collected: QTRY_VERIFY may evaluate it again, and a
        // second waitpid for the same child would fail.
        const auto reaped
            = [&] { return exited = exited || ::waitpid(child, &status, WNOHANG) == child; };
        // Polling lets the event loop run between the tries, and the instance needs that loop to
        // see and refuse the connection. A blocking waitpid would hold it up.
        QTRY_VERIFY(reaped());
        // To the sender a refusal looks the same as an instance that hangs.
        QCOMPARE(WEXITSTATUS(status), int(ForwardResult::NoAnswer));
        QCOMPARE(received.size(), 0);
    }

    void dropsWhatIsNotARequest_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("answer");

        QTest::newRow("unknown command") << QByteArray("reformat\n") << QByteArray("unknown\n");
        // The explicit length carries the zero byte along: 3 bytes, a space, the 6 characters of
        // token= and the newline make 11.
        QTest::newRow("garbage") << QByteArray("\x01\xfe\x00 token=\n", 11)
                                 << QByteArray("unknown\n");
        // No newline ever comes, so the instance must give up once the limit is passed and close
        // without an answer instead of collecting more.
        QTest::newRow("over-long line")
            << QByteArray(InstanceProtocol::maxLineLength * 4, 't') << QByteArray();
    }

    void dropsWhatIsNotARequest()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, answer);
        SingleInstance running(m_dataDirectory);
        QCOMPARE(running.claim({}), SingleInstance::Claim::Primary);
        QSignalSpy received(&running, &SingleInstance::requestReceived);

        const int peer = connectedSocket(instanceAddress(m_dataDirectory)->socketPath);
        QVERIFY(peer >= 0);
        // MSG_NOSIGNAL turns a connection closed early into an error return; otherwise SIGPIPE
        // would end the test program.
        QCOMPARE(::send(peer, sent.constData(), sent.size(), MSG_NOSIGNAL), sent.size());
        QByteArray reply;
        bool closed = false;
        // Reads without blocking, as the instance answers from this same thread. The reply may
        // come in pieces, so they are gathered until the connection closes.
        const auto readUntilClosed = [&] {
            char chunk[64];
            const ssize_t count = ::recv(peer, chunk, sizeof chunk, MSG_DONTWAIT);
            if (count > 0) {
                reply.append(chunk, count);
            }
            // A count of 0 is a normal close and EAGAIN means nothing has arrived yet. Other
            // errors count as closed too, such as the reset that follows when the other side
            // closes with bytes unread.
            closed = closed || count == 0 || (count < 0 && errno != EAGAIN);
            return closed;
        };
        QTRY_VERIFY(readUntilClosed());
        ::close(peer);
        QCOMPARE(reply, answer);
        QCOMPARE(received.size(), 0);

        // The bad peer must not have upset the instance: the next proper request still gets
        // through.
        auto result = forwardInBackground({ InstanceCommand::Toggle, {} });
        QVERIFY(received.wait());
        QCOMPARE(result.get(), ForwardResult::Delivered);
    }

    void fallsBackToAPrivateFolderInTheCache_data()
    {
        QTest::addColumn<bool>("runtimeSet");
        QTest::addColumn<bool>("temporaryNameTaken");
        QTest::newRow("unset") << false << false;
        QTest::newRow("open to others") << true << false;
        // Anyone can create a folder in /tmp first; nobody else can in the user's cache.
        QTest::newRow("temporary name taken by another user") << false << true;
    }

    void fallsBackToAPrivateFolderInTheCache()
    {
        QFETCH(bool, runtimeSet);
        QFETCH(bool, temporaryNameTaken);
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray tmp = qgetenv("TMPDIR");
        const QByteArray cache = qgetenv("XDG_CACHE_HOME");
        const QString shared = m_temp->filePath("shared");
        QVERIFY(QDir().mkpath(shared));
        // Qt's permission flags use one hex digit each for owner, user, group and others, so
        // 0x7777 means read, write and enter for everybody, mode 0777.
        QVERIFY(QFile::setPermissions(shared, QFileDevice::Permissions(0x7777)));
        if (temporaryNameTaken) {
            // For user ID 1000 this is tovanel-1000 inside the folder that TMPDIR will name.
            const QString taken = m_temp->filePath(QStringLiteral("tovanel-%1").arg(::geteuid()));
            QVERIFY(QDir().mkpath(taken));
            QVERIFY(QFile::setPermissions(taken, QFileDevice::Permissions(0x7777)));
        }
        qputenv("TMPDIR", QFile::encodeName(m_temp->path()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_temp->filePath("cache")));
        if (runtimeSet) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(shared));
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
        // The saved values are written back right after this call and before the checks, because a
        // failed check returns from the function and would leave the changed variables to later
        // tests.
        const std::optional<QString> folder = privateRuntimeDirectory();
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("TMPDIR", tmp);
        qputenv("XDG_CACHE_HOME", cache);
        QVERIFY(folder);
        // The same folder is expected for each row: the shared one is passed over, and so is
        // anything under TMPDIR.
        QCOMPARE(*folder, m_temp->filePath("cache/Tovanel/runtime"));
        struct stat info { };
        QCOMPARE(::stat(QFile::encodeName(*folder), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0700U);
    }

private:
    // The socket path is worked out in the calling thread and captured by value with the request,
    // so the new thread shares nothing with the test object. The future waits for its thread when
    // destroyed, so a failed check cannot leave one running.
    std::future<ForwardResult> forwardInBackground(const InstanceRequest &request)
    {
        const QString socketPath = instanceAddress(m_dataDirectory)->socketPath;
        return std::async(std::launch::async,
            [socketPath, request] { return forwardToRunningInstance(socketPath, request); });
    }

    // bind() creates the socket file, but connections are refused until listen() is called on the
    // descriptor. Gives -1 if binding fails.
    static int boundSocket(const QString &path)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = addressOf(path);
        return ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 ? fd
                                                                                             : -1;
    }

    static sockaddr_un addressOf(const QString &path)
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // Copies at most one byte less than the field holds and adds the ending zero, so a longer
        // path would be cut short.
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        return address;
    }

    // Returns as soon as the connection is in the backlog, without waiting for the instance to
    // accept it. That is why it can be called from the thread whose event loop does the accepting.
    static int connectedSocket(const QString &path)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = addressOf(path);
        return ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
            ? fd
            : -1;
    }

    // What a killed instance leaves behind: a socket file nobody listens on.
    static void leaveDeadSocket(const QString &path) { ::close(boundSocket(path)); }

    // A socket that takes connections into its backlog and never reads them.
    static int listenWithoutAnswering(const QString &path)
    {
        const int fd = boundSocket(path);
        ::listen(fd, 4);
        return fd;
    }

    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_dataDirectory;
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
