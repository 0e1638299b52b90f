/*
 * Checks the shell command that toggles this program. It is the bare name when the tovanel found
 * on the PATH is the same file as the executable, and otherwise the full path, quoted for the
 * shell where needed. Each row lays out its files in a temporary folder and hands the found path
 * to toggleCommand.
 */
#include "platform/togglecommand.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestToggleCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namesThisProgram_data();
    void namesThisProgram();
};

// What lies at path/tovanel in the temporary folder: a link to the executable, a separate file or
// nothing.
enum class OnPath { ThisProgram, AnotherTovanel, Nothing };
Q_DECLARE_METATYPE(OnPath)

void TestToggleCommand::namesThisProgram_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<OnPath>("onPath");
    // @ stands for the temporary folder.
    QTest::addColumn<QString>("command");

    QTest::newRow("on the PATH") << "bin/tovanel" << OnPath::ThisProgram << "tovanel --toggle";
    QTest::newRow("another on the PATH")
        << "build/tovanel" << OnPath::AnotherTovanel << "@/build/tovanel --toggle";
    QTest::newRow("none on the PATH")
        << "build/tovanel" << OnPath::Nothing << "@/build/tovanel --toggle";
    QTest::newRow("a space") << "my build/tovanel" << OnPath::Nothing
                             << "'@/my build/tovanel' --toggle";
    // Nothing can be escaped inside single quotes, so the quote is closed, \' added and the quote
    // opened again: it's becomes 'it'\''s'.
    QTest::newRow("an apostrophe")
        << "it's/tovanel" << OnPath::Nothing << R"('@/it'\''s/tovanel' --toggle)";
}

void TestToggleCommand::namesThisProgram()
{
    QFETCH(QString, executable);
    QFETCH(OnPath, onPath);
    QFETCH(QString, command);

    QTemporaryDir dir;
    // The temporary folder may itself be reached through a link; with the resolved path the
    // expected text holds whether or not links are followed.
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    const QString program = root + QLatin1Char('/') + executable;
    QVERIFY(QDir().mkpath(QFileInfo(program).absolutePath()));
    // Opening for writing creates an empty file, which is enough here as it is never run.
    QVERIFY(QFile(program).open(QIODevice::WriteOnly));
    const QString found = root + QStringLiteral("/path/tovanel");
    QVERIFY(QDir().mkpath(root + QStringLiteral("/path")));
    if (onPath == OnPath::ThisProgram) {
        // The two paths differ as text, so toggleCommand has to follow the link to see that they
        // are one file.
        QVERIFY(QFile::link(program, found));
    } else if (onPath == OnPath::AnotherTovanel) {
        QVERIFY(QFile(found).open(QIODevice::WriteOnly));
    }
    // A null string stands for a search that found nothing.
    QCOMPARE(toggleCommand(program, onPath == OnPath::Nothing ? QString() : found),
        command.replace(QLatin1Char('@'), root));
}

QTEST_GUILESS_MAIN(TestToggleCommand)
#include "tst_togglecommand.moc"
