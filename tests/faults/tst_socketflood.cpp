#include "platform/instanceserver.h"
#include "platform/openfilelimit.h"
#include "platform/singleinstance.h"
#include "store/tabsstore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Idle peers of the running instance: connected, sending nothing, as a flood would be.
class IdlePeers {
public:
    IdlePeers(const QString &socketPath, int count)
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        qstrncpy(
            address.sun_path, QFile::encodeName(socketPath).constData(), sizeof address.sun_path);
        while (int(m_fds.size()) < count) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
                m_fds.push_back(fd);
                continue;
            }
            ::close(fd);
            // The backlog is full until the server's event loop accepts.
            QCoreApplication::processEvents();
        }
    }
    ~IdlePeers()
    {
        for (const int fd : m_fds) {
            ::close(fd);
        }
    }
    IdlePeers(const IdlePeers &) = delete;
    IdlePeers &operator=(const IdlePeers &) = delete;

    // Peers the server has not closed yet.
    int stillOpen() const
    {
        int open = 0;
        for (const int fd : m_fds) {
            char byte;
            const ssize_t count = ::recv(fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
            open += count < 0 && errno == EAGAIN;
        }
        return open;
    }

private:
    std::vector<int> m_fds;
};

} // namespace

class TestSocketFlood : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { raiseOpenFileLimit(); }

    // A thousand idle connections from the same user: the server holds a few dozen, drops them
    // after a second, keeps descriptors for saving and still takes the next real request.
    void idleFloodIsCappedAndDropped()
    {
        QTemporaryDir temp;
        const QString data = temp.filePath("notes");
        SingleInstance running(data);
        QCOMPARE(running.claim({}), SingleInstance::Claim::Primary);
        QSignalSpy received(&running, &SingleInstance::requestReceived);
        TabsStore store(data);

        IdlePeers flood(instanceAddress(data)->socketPath, 1000);
        QTRY_VERIFY(flood.stillOpen() <= InstanceServer::maxConnections);
        store.setActiveText(QStringLiteral("saved during the flood"));
        store.flush();
        QCOMPARE(store.saveFailure(), QString());

        QTRY_COMPARE(flood.stillOpen(), 0);
        const QString socketPath = instanceAddress(data)->socketPath;
        auto result = std::async(std::launch::async, [socketPath] {
            return forwardToRunningInstance(socketPath, { InstanceCommand::Show, {} });
        });
        QVERIFY(received.wait());
        QCOMPARE(result.get(), ForwardResult::Delivered);
    }
};

QTEST_GUILESS_MAIN(TestSocketFlood)
#include "tst_socketflood.moc"
