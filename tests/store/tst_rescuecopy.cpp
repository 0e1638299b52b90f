#include "store/rescuecopy.h"

#include "storetestsupport.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace StoreTest;

class TestRescueCopy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A folder open to others may belong to someone who wants to read the notes, and a folder
    // that takes no file is no rescue: the first private one that takes the file gets it.
    void goesToTheFirstPrivateFolderThatTakesIt()
    {
        QTemporaryDir dir;
        const QString shared = dir.filePath("shared");
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(QFile::setPermissions(shared, QFileDevice::Permissions(0x7777)));
        const QString full = dir.filePath("full");
        QVERIFY(QDir().mkpath(full));
        QVERIFY(
            QFile::setPermissions(full, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString fresh = dir.filePath("fresh/rescue");
        const QList<RescueCopy::Note> notes { { QUuid::createUuid(), "Shopping",
                                                  "## Shopping\nmilk" },
            { QUuid::createUuid(), "Ny flik", "second note" } };

        std::optional<QString> path;
        {
            FileSizeLimit fullDisk(16);
            ReadOnlyFolder readOnly(full);
            path = RescueCopy::write({ shared, full }, dir.filePath("data"), notes, "No space");
            QCOMPARE(path, std::nullopt);
        }
        path = RescueCopy::write({ shared, fresh }, dir.filePath("data"), notes, "No space");
        QVERIFY(path);
        QCOMPARE(QFileInfo(*path).path(), fresh);
        QVERIFY(filesIn(shared).isEmpty());
        QCOMPARE(QFileInfo(fresh).permissions() & 0x0077, 0);
        const QString text = QString::fromUtf8(readBytes(*path));
        QVERIFY(text.contains(dir.filePath("data")));
        QVERIFY(text.contains("(No space)"));
        QVERIFY(text.contains(
            "===== Shopping (" + notes[0].id.toString(QUuid::WithoutBraces).toUpper()));
        QVERIFY(text.contains("## Shopping\nmilk\n"));
        QVERIFY(text.contains("second note"));
        QCOMPARE(RescueCopy::existing({ shared, fresh }), QStringList { *path });
    }

    // The runtime folder goes at logout: it is the last resort. TOVANEL_RESCUE_DIR stands in for
    // the folders that outlive it.
    void runtimeFolderIsTriedLast_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("stayingFolder");
        QTest::addColumn<int>("count");
        QTest::newRow("the usual folders") << QString() << "^/var/tmp/tovanel-[^/]+$" << 4;
        QTest::newRow("TOVANEL_RESCUE_DIR") << "/srv/rescue"
                                            << "^/srv/rescue$" << 2;
    }

    void runtimeFolderIsTriedLast()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, stayingFolder);
        QFETCH(int, count);
        QTemporaryDir runtime;
        const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray previousChosen = qgetenv("TOVANEL_RESCUE_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("TOVANEL_RESCUE_DIR", QFile::encodeName(chosen));
        const QStringList folders = RescueCopy::candidateFolders(QDir::homePath());
        qputenv("XDG_RUNTIME_DIR", previousRuntime);
        qputenv("TOVANEL_RESCUE_DIR", previousChosen);
        QCOMPARE(folders.size(), count);
        QCOMPARE(folders.last(), runtime.path() + "/tovanel-rescue");
        QCOMPARE(folders.filter(QRegularExpression(stayingFolder)).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestRescueCopy)
#include "tst_rescuecopy.moc"
