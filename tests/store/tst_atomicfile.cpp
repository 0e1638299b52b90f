/*
 * Checks that AtomicFile::write either replaces a file completely or leaves the old one as it was,
 * returning nullopt on success and an error text on failure. The folder is listed afterwards to
 * show that no temporary file stays behind.
 */
#include "store/atomicfile.h"

#include "storetestsupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

using namespace StoreTest;

class TestAtomicFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replacesWholeFile();
    void shortWriteKeepsPreviousFile();
    void missingFolderIsReported();
};

void TestAtomicFile::replacesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("note.txt");
    QCOMPARE(AtomicFile::write(path, QByteArray(10000, 'a')), std::nullopt);
    // One byte after 10000 shows that nothing of the longer content remains behind the new end.
    QCOMPARE(AtomicFile::write(path, "b"), std::nullopt);
    QCOMPARE(readBytes(path), QByteArray("b"));
    QCOMPARE(AtomicFile::write(path, ""), std::nullopt);
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(filesIn(dir.path()), QStringList { "note.txt" });
}

void TestAtomicFile::shortWriteKeepsPreviousFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("note.txt");
    QCOMPARE(AtomicFile::write(path, "previous"), std::nullopt);
    std::optional<QString> failure;
    {
        // The 4096-byte cap makes the 100000-byte write fail midway. The inner block lifts it
        // before the checks, since it applies to the whole process.
        FileSizeLimit fullDisk(4096);
        failure = AtomicFile::write(path, QByteArray(100000, 'x'));
    }
    QVERIFY(failure);
    QCOMPARE(*failure, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(readBytes(path), QByteArray("previous"));
    QCOMPARE(filesIn(dir.path()), QStringList { "note.txt" });
}

void TestAtomicFile::missingFolderIsReported()
{
    QTemporaryDir dir;
    const std::optional<QString> failure = AtomicFile::write(dir.filePath("gone/note.txt"), "x");
    QVERIFY(failure);
    QVERIFY(!failure->isEmpty());
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
