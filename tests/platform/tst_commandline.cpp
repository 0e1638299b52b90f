/*
 * Covers the command line from the arguments to the exit code. Parsing gives either an action with
 * an empty error, or an error of one line with no action. answerWithoutStarting() turns that
 * result into an exit code, or into nullopt when the program itself has to act.
 */
#include "platform/commandline.h"

#include <QTest>

// Lets the enum be a column of the test tables, which store their values by metatype.
Q_DECLARE_METATYPE(CommandLineAction)

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parsesActions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLineAction>("action");

        // The list leaves out the program's name, so a plain start is an empty list.
        QTest::newRow("nothing starts") << QStringList {} << CommandLineAction::Start;
        QTest::newRow("toggle") << QStringList { "--toggle" } << CommandLineAction::Toggle;
        QTest::newRow("show") << QStringList { "--show" } << CommandLineAction::Show;
        QTest::newRow("quit") << QStringList { "--quit" } << CommandLineAction::Quit;
        QTest::newRow("help") << QStringList { "--help" } << CommandLineAction::Help;
        QTest::newRow("short help") << QStringList { "-h" } << CommandLineAction::Help;
        QTest::newRow("version") << QStringList { "--version" } << CommandLineAction::Version;
        // Repeating an action is no conflict; only two different ones are, as the rejected rows
        // show.
        QTest::newRow("same action twice")
            << QStringList { "--toggle", "--toggle" } << CommandLineAction::Toggle;
        QTest::newRow("help wins over an action")
            << QStringList { "--quit", "--help" } << CommandLineAction::Help;
        // Parsing cannot stop at the first bad argument: a later -h still wins, and
        // parsesActions() also wants the error empty.
        QTest::newRow("help wins over an error")
            << QStringList { "--bogus", "-h" } << CommandLineAction::Help;
        QTest::newRow("version wins over an action")
            << QStringList { "--version", "--version" } << CommandLineAction::Version;
    }

    void parsesActions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLineAction, action);
        const CommandLine parsed = parseCommandLine(arguments);
        QCOMPARE(parsed.action, action);
        QVERIFY(parsed.error.isEmpty());
    }

    void rejectsWithOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");

        QTest::newRow("unknown option") << QStringList { "--togle" } << "unknown option '--togle'";
        QTest::newRow("single dash") << QStringList { "-t" } << "unknown option '-t'";
        QTest::newRow("stray argument")
            << QStringList { "notes.txt" } << "unexpected argument 'notes.txt'";
        // An empty string counts as an argument and is not skipped; the quotes in the message make
        // it visible.
        QTest::newRow("empty argument") << QStringList { "" } << "unexpected argument ''";
        // The message names the option without the "=1".
        QTest::newRow("value given")
            << QStringList { "--show=1" } << "option '--show' takes no value";
        // Both "x" and "--y" are wrong, and the earlier one is reported. The valid --toggle before
        // them does not save the line.
        QTest::newRow("first error is told")
            << QStringList { "--toggle", "x", "--y" } << "unexpected argument 'x'";
        QTest::newRow("two actions") << QStringList { "--show", "--quit" }
                                     << "options '--show' and '--quit' cannot be combined";
        // Unlike --help, --version does not override another action. The message names the two in
        // the order given.
        QTest::newRow("version and an action") << QStringList { "--version",
            "--toggle" } << "options '--version' and '--toggle' cannot be combined";
    }

    void rejectsWithOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const CommandLine parsed = parseCommandLine(arguments);
        // No action may be left over, even where a valid option came before the error.
        QVERIFY(!parsed.action);
        QCOMPARE(parsed.error, error);
    }

    void answersOnlyWhatNeedsNoProgram()
    {
        // An error exits with 2 and an answered request with 0.
        QCOMPARE(answerWithoutStarting({ std::nullopt, "unknown option '-x'" }), 2);
        QCOMPARE(answerWithoutStarting({ CommandLineAction::Version, {} }), 0);
        QCOMPARE(answerWithoutStarting({ CommandLineAction::Help, {} }), 0);
        // With nullopt the caller must go on, for --toggle as for a plain start.
        QCOMPARE(answerWithoutStarting({ CommandLineAction::Toggle, {} }), std::nullopt);
        QCOMPARE(answerWithoutStarting({ CommandLineAction::Start, {} }), std::nullopt);
    }

    void helpNamesEveryOption()
    {
        for (const char *option : { "--toggle", "--show", "--quit", "--help", "--version" }) {
            // The option doubles as the failure message, so a failing run names the one that is
            // missing.
            QVERIFY2(helpText().contains(QLatin1String(option)), option);
        }
        // TOVANEL_VERSION is a string literal joined to its neighbours at compile time. The
        // comparison is exact, down to the single newline at the end.
        QCOMPARE(versionText(), QStringLiteral("tovanel " TOVANEL_VERSION "\n"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
