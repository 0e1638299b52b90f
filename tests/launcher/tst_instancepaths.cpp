/*
 * Checks the launcher's plain-C++ helpers against Qt's own results or fixed expectations: hashing,
 * path cleaning, link resolving and picking the command to forward. Hashing, cleaning and
 * forwarding are table-driven: QtTest runs the _data method first, then the method of the same
 * name once for each row. Link resolving depends on the file system, so that case builds a real
 * folder and a link to it in a temporary directory.
 */
#include "launcher/instancepaths.h"
#include "launcher/launcher.h"
#include "launcher/sha256.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// The launcher's plain-C++ address must be the program's: a mismatch would make every command
// start a second, refused program instead of reaching the running one.
class TestInstancePaths : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hashesAsQtDoes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("short path") << QByteArray("/home/zoë/.local/share/Tovanel");
        // SHA-256 padding adds at least one marker byte and an eight-byte length: 55 + 9 = 64 just
        // fills one block, while 56 + 9 = 65 spills into a second.
        QTest::newRow("55 bytes, one block") << QByteArray(55, 'a');
        QTest::newRow("56 bytes, two blocks") << QByteArray(56, 'a');
        QTest::newRow("64 bytes") << QByteArray(64, 'b');
        QTest::newRow("long") << QByteArray(1000, 'c');
    }
    void hashesAsQtDoes()
    {
        QFETCH(QByteArray, bytes);
        const auto digest = sha256(std::string_view(bytes.constData(), bytes.size()));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(digest.data()), 32),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    }

    void cleansPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("clean");
        QTest::newRow("plain") << "/a/b" << "/a/b";
        QTest::newRow("doubled and trailing slashes") << "/a//b/" << "/a/b";
        QTest::newRow("dots") << "/a/./b/../c" << "/a/c";
        QTest::newRow("above the root") << "/../a" << "/a";
        QTest::newRow("root") << "/" << "/";
        // A relative path is taken from the current directory, and x/.. cancels out without x
        // having to exist.
        QTest::newRow("relative") << "x/../y" << QDir::currentPath() + "/y";
    }
    void cleansPaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, clean);
        QCOMPARE(QString::fromStdString(InstancePaths::cleanAbsolutePath(path.toStdString())), clean);
    }

    void resolvesLinksOfTheExistingPart()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("real")));
        QVERIFY(QFile::link(dir.filePath("real"), dir.filePath("link")));
        // The temporary directory may itself be reached through a link, so the expected paths
        // start from its canonical form.
        const QString canonicalRoot = QDir(dir.path()).canonicalPath();
        const auto canonical = [](const QString &path) {
            return QString::fromStdString(InstancePaths::canonicalDataDirectory(path.toStdString()));
        };
        // Nothing called notes exists under real: the link is resolved, the missing part is
        // appended as it stands and the trailing slash goes.
        QCOMPARE(canonical(dir.filePath("link/notes/")), canonicalRoot + "/real/notes");
        QCOMPARE(canonical(dir.filePath("link/../real")), canonicalRoot + "/real");
        // Both spellings of one folder must give the same base, or the link and its target would
        // count as two instances.
        QCOMPARE(InstancePaths::instanceBase("/run", dir.filePath("link").toStdString()),
            InstancePaths::instanceBase("/run", dir.filePath("real").toStdString()));
    }

    void forwardsOnlyALoneCommand_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("command");
        QTest::newRow("toggle") << QStringList { "--toggle" } << "toggle";
        QTest::newRow("show") << QStringList { "--show" } << "show";
        QTest::newRow("quit") << QStringList { "--quit" } << "quit";
        QTest::newRow("plain start") << QStringList {} << QString();
        QTest::newRow("two options") << QStringList { "--toggle", "--quit" } << QString();
        QTest::newRow("help") << QStringList { "--help" } << QString();
        QTest::newRow("a value") << QStringList { "--toggle=1" } << QString();
        QTest::newRow("one dash") << QStringList { "-toggle" } << QString();
    }
    void forwardsOnlyALoneCommand()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, command);
        // Owns the bytes that argv points into, so it must outlive the call; the first entry
        // stands for the program name.
        QList<QByteArray> storage { "tovanel" };
        for (const QString &argument : arguments) {
            storage.append(argument.toUtf8());
        }
        std::vector<char *> argv;
        for (QByteArray &argument : storage) {
            argv.push_back(argument.data());
        }
        const auto forwarded = Launcher::forwardableCommand(int(argv.size()), argv.data());
        // No command becomes an empty string, which is how the rows write "not forwarded".
        QCOMPARE(forwarded ? QString::fromUtf8(forwarded->data(), forwarded->size()) : QString(),
            command);
    }
};

QTEST_GUILESS_MAIN(TestInstancePaths)
#include "tst_instancepaths.moc"
