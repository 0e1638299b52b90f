#include "platform/datafolderlock.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The reason the file system gives for a lock it does not take; 0: locks work.
int refusal = 0;

} // namespace

// A network share without a lock service refuses every flock. This program's own flock stands
// in for the C library's, so the real call is made unless a case asks for the refusal.
extern "C" int flock(int fd, int operation)
{
    if (refusal != 0) {
        errno = refusal;
        return -1;
    }
    return int(::syscall(SYS_flock, fd, operation));
}

// A data folder on a file system that takes no locks: Tovanel does not start on it (two could
// write it at once), and says why and what to do.
class TestLockRefused : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void folderThatTakesNoLocksIsRefusedWithItsReason_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("no lock service") << ENOLCK;
        QTest::newRow("not supported") << EOPNOTSUPP;
    }

    void folderThatTakesNoLocksIsRefusedWithItsReason()
    {
        QFETCH(int, reason);
        const QTemporaryDir dir;
        DataFolderLock lock(dir.path());
        refusal = reason;
        const bool taken = lock.tryTake();
        refusal = 0;
        QVERIFY(!taken);
        QVERIFY2(lock.errorString().contains(QString::fromLocal8Bit(std::strerror(reason))),
            qPrintable(lock.errorString()));
        QVERIFY2(lock.errorString().contains(u"TOVANEL_DATA_DIR"), qPrintable(lock.errorString()));
        // Once the file system takes locks, the folder is held.
        QVERIFY(lock.tryTake());
    }
};

QTEST_GUILESS_MAIN(TestLockRefused)
#include "tst_lockrefused.moc"
