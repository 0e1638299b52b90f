#include "faultdriver.h"
#include "store/datadirectory.h"
#include "store/manifest.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

enum class NonRegular { Fifo, FifoBehindLink, EndlessDevice, DeviceNode };

// Puts a FIFO or device at path; false when this machine cannot make that kind.
bool makeNonRegular(NonRegular kind, const QString &path, const QString &scratch)
{
    const QByteArray target = QFile::encodeName(path);
    switch (kind) {
    case NonRegular::Fifo:
        return ::mkfifo(target, 0600) == 0;
    case NonRegular::FifoBehindLink: {
        const QByteArray fifo = QFile::encodeName(scratch + "/elsewhere.fifo");
        return ::mkfifo(fifo, 0600) == 0 && ::symlink(fifo, target) == 0;
    }
    case NonRegular::EndlessDevice:
        return ::symlink("/dev/zero", target) == 0;
    case NonRegular::DeviceNode: {
        // A private node of the zero device, behind a link, so nothing shared is at stake.
        const QByteArray node = QFile::encodeName(scratch + "/zero.node");
        return ::mknod(node, S_IFCHR | 0600, ::makedev(1, 5)) == 0 && ::symlink(node, target) == 0;
    }
    }
    return false;
}

QByteArray fileType(const QString &path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path), &info) != 0) {
        return "missing";
    }
    return S_ISREG(info.st_mode) ? "regular" : S_ISFIFO(info.st_mode) ? "fifo" : "device";
}

} // namespace

Q_DECLARE_METATYPE(NonRegular)

// FIFOs, endless devices and device links where the manifest or a note should be: the store
// neither hangs on them nor fills memory, and never puts a regular file in their place.
class TestNonRegularFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void nonRegularManifestStartsFreshWithoutHanging_data() { rows(); }
    void nonRegularManifestStartsFreshWithoutHanging()
    {
        QFETCH(NonRegular, kind);
        QVERIFY(QDir().mkpath(root()));
        placeOrSkip(kind, DataDirectory::manifestPath(root()));

        const FaultDriver::Run load = FaultDriver::run({ "load", root() });
        QVERIFY2(load.finished, "the load hung");
        QCOMPARE(load.exitCode, 0);
        QCOMPARE(load.output.trimmed(), QStringLiteral("tabs=8"));
        // The FIFO or device is kept aside as a damaged manifest, and a fresh one replaces it.
        QCOMPARE(fileType(DataDirectory::manifestPath(root())), "regular");
        QVERIFY(QFileInfo(DataDirectory::damagedManifestPath(root())).isSymLink()
            || fileType(DataDirectory::damagedManifestPath(root())) == "fifo");
    }

    void nonRegularNoteIsLeftAloneAndReported_data() { rows(); }
    void nonRegularNoteIsLeftAloneAndReported()
    {
        QFETCH(NonRegular, kind);
        Manifest manifest;
        manifest.tabs = { { QUuid::createUuid(), 0, {}, {} }, { QUuid::createUuid(), 1, {}, {} } };
        manifest.active = manifest.tabs.first().id;
        QVERIFY(QDir().mkpath(DataDirectory::notesFolder(root())));
        QFile file(DataDirectory::manifestPath(root()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ManifestCodec::encode(manifest));
        file.close();
        const QString note = DataDirectory::notePath(root(), *manifest.active);
        placeOrSkip(kind, note);
        const QByteArray typeBefore = fileType(note);

        const FaultDriver::Run edit = FaultDriver::run({ "edit", root(), "typed into it" });
        QVERIFY2(edit.finished, "the load or the save hung");
        QCOMPARE(edit.exitCode, 0);
        QVERIFY2(edit.output.contains("not a regular file"), qPrintable(edit.output));
        QCOMPARE(fileType(note), typeBefore);
    }

private:
    void rows()
    {
        QTest::addColumn<NonRegular>("kind");
        QTest::newRow("FIFO") << NonRegular::Fifo;
        QTest::newRow("FIFO behind a link") << NonRegular::FifoBehindLink;
        QTest::newRow("link to an endless device") << NonRegular::EndlessDevice;
        QTest::newRow("link to a device node") << NonRegular::DeviceNode;
    }

    void placeOrSkip(NonRegular kind, const QString &path)
    {
        if (!makeNonRegular(kind, path, m_dir->path())) {
            QSKIP("cannot make this kind of file here (mknod needs root)");
        }
    }

    QString root() const { return m_dir->filePath("data"); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestNonRegularFiles)
#include "tst_nonregularfiles.moc"
