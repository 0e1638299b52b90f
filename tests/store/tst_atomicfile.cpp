/*
 * Checks that AtomicFile::write() leaves either the complete new content or the previous file, and
 * nothing else in the folder. The result is empty on success and holds an error text on failure;
 * being overtaken by another writer is neither, and is reported through the Unless object passed
 * in. The tests use real files in temporary folders, with helpers from StoreTest to write behind
 * AtomicFile's back, cap file sizes and list what is left.
 */
#include "store/atomicfile.h"

#include "storetestsupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace StoreTest;

class TestAtomicFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replacesWholeFile();
    void shortWriteKeepsPreviousFile();
    void missingFolderIsReported();
    void keepsLinksAndPermissions();
    void leavesAFileChangedSinceItWasChecked();
};

void TestAtomicFile::replacesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("note.txt");
    QCOMPARE(AtomicFile::write(path, QByteArray(10000, 'a')), std::nullopt);
    // Going from 10000 bytes to one and then to none would expose any remainder of the longer
    // content.
    QCOMPARE(AtomicFile::write(path, "b"), std::nullopt);
    QCOMPARE(readBytes(path), QByteArray("b"));
    QCOMPARE(AtomicFile::write(path, ""), std::nullopt);
    QCOMPARE(QFileInfo(path).size(), 0);
    // filesIn() lists hidden files as well, so a temporary file left behind would show up here.
    QCOMPARE(filesIn(dir.path()), QStringList { "note.txt" });
}

void TestAtomicFile::shortWriteKeepsPreviousFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("note.txt");
    QCOMPARE(AtomicFile::write(path, "previous"), std::nullopt);
    std::optional<QString> failure;
    {
        // The cap applies to the whole process, so it is kept to this block and lifted before the
        // checks. 100000 bytes cannot fit under 4096, so the write fails partway with EFBIG.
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
    // The wording comes from the system, so it is enough that there is some text.
    QVERIFY(!failure->isEmpty());
}

// A note kept elsewhere through a link stays there, and a file someone made private stays
// private; a new file gets what the umask allows.
void TestAtomicFile::keepsLinksAndPermissions()
{
    QTemporaryDir dir;
    const QString real = dir.filePath("elsewhere/note.txt");
    writeBytes(real, "old");
    QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
    const QString link = dir.filePath("note.txt");
    QVERIFY(QFile::link(real, link));
    QCOMPARE(AtomicFile::write(link, "new"), std::nullopt);
    // Renaming a new file onto the link's own path would have replaced the link, leaving the real
    // note with its old content.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(real), QByteArray("new"));
    // Qt reports the rights of the current user next to those of the owner, and here the two are
    // the same person, hence the User flags.
    QCOMPARE(QFileInfo(real).permissions(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    // Fixes the umask so the expected mode does not depend on the environment: 0666 without the
    // bits of 022 is 0644. It is restored before the checks, because a failing QCOMPARE leaves the
    // function at once.
    const mode_t mask = ::umask(022);
    const QString fresh = dir.filePath("fresh.txt");
    const std::optional<QString> failure = AtomicFile::write(fresh, "x");
    ::umask(mask);
    QCOMPARE(failure, std::nullopt);
    struct stat info { };
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0644U);
}

// Another writer who got in between the check and the rename keeps what they wrote.
void TestAtomicFile::leavesAFileChangedSinceItWasChecked()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("note.txt");
    QCOMPARE(AtomicFile::write(path, "ours"), std::nullopt);
    // Remembers the file's state at this moment. With nothing changed since, the write below must
    // go through.
    AtomicFile::Unless unchanged { DiskFingerprint::stamp(path) };
    QCOMPARE(AtomicFile::write(path, "ours again", AtomicFile::FolderSync::Now, nullptr, &unchanged),
        std::nullopt);
    QVERIFY(!unchanged.overtaken);
    QCOMPARE(readBytes(path), QByteArray("ours again"));

    // A new stamp is needed, as the write above has itself changed the file.
    AtomicFile::Unless checked { DiskFingerprint::stamp(path) };
    writeBytes(path, "theirs, longer");
    // Giving way to the other writer still returns success, so a caller has to look at overtaken
    // to learn that its text was not stored.
    QCOMPARE(AtomicFile::write(path, "ours", AtomicFile::FolderSync::Now, nullptr, &checked),
        std::nullopt);
    QVERIFY(checked.overtaken);
    QCOMPARE(readBytes(path), QByteArray("theirs, longer"));
    QCOMPARE(filesIn(dir.path()), QStringList { "note.txt" });

    // A file made by someone else where there was none is theirs too.
    const QString fresh = dir.filePath("new.txt");
    // Stamping a path where no file exists records the absence, so a file that appears later
    // counts as a change.
    AtomicFile::Unless absent { DiskFingerprint::stamp(fresh) };
    writeBytes(fresh, "theirs");
    QCOMPARE(AtomicFile::write(fresh, "ours", AtomicFile::FolderSync::Now, nullptr, &absent),
        std::nullopt);
    QVERIFY(absent.overtaken);
    QCOMPARE(readBytes(fresh), QByteArray("theirs"));
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
