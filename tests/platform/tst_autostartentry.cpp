/*
 * Checks both directions of AutostartEntry: a program's path written as an Exec line and read
 * back, and an entry's text judged as on or off for a program. Each test is driven by a table: the
 * slot ending in _data adds the rows, and the slot it is named after runs once for each row.
 */
#include "platform/autostartentry.h"

#include <QtTest>

class TestAutostartEntry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void execLineIsQuotedAsDesktopEntriesAsk_data();
    void execLineIsQuotedAsDesktopEntriesAsk();
    void readsOnOrOff_data();
    void readsOnOrOff();
};

void TestAutostartEntry::execLineIsQuotedAsDesktopEntriesAsk_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("execLine");

    QTest::newRow("plain") << "/usr/bin/tovanel"
                           << R"(Exec=/usr/bin/tovanel)";
    QTest::newRow("space") << "/opt/my apps/tovanel"
                           << R"(Exec="/opt/my apps/tovanel")";
    // Quoting puts one backslash before the double quote, and the file's string escaping doubles
    // it, so two stand there. The dollar and backtick rows work the same way.
    QTest::newRow("double quote") << R"(/opt/a"b/tovanel)"
                                  << R"(Exec="/opt/a\\"b/tovanel")";
    // Quoting escapes a backslash once, the file's string escaping again.
    QTest::newRow("backslash") << R"(/opt/a\b/tovanel)"
                               << R"(Exec="/opt/a\\\\b/tovanel")";
    QTest::newRow("dollar") << "/opt/$HOME/tovanel"
                            << R"(Exec="/opt/\\$HOME/tovanel")";
    QTest::newRow("backtick") << "/opt/`x`/tovanel"
                              << R"(Exec="/opt/\\`x\\`/tovanel")";
    // An apostrophe makes the quotes necessary but gets no backslash inside them.
    QTest::newRow("apostrophe") << "/opt/it's/tovanel"
                                << R"(Exec="/opt/it's/tovanel")";
    // A lone percent sign would start a field code, so it is doubled. It does not call for quotes.
    QTest::newRow("percent is no field code") << "/opt/100%/tovanel"
                                              << R"(Exec=/opt/100%%/tovanel)";
    // The path holds a real line break; the raw string expects a backslash and an n, which keeps
    // the entry on one line.
    QTest::newRow("newline") << "/opt/a\nb/tovanel"
                             << R"(Exec="/opt/a\nb/tovanel")";
    QTest::newRow("non-ASCII") << "/home/zoë/bin/tovanel"
                               << "Exec=/home/zoë/bin/tovanel";
}

// The exact line, and reading it back finds the same program again.
void TestAutostartEntry::execLineIsQuotedAsDesktopEntriesAsk()
{
    QFETCH(QString, program);
    QFETCH(QString, execLine);
    const QString contents = QString::fromUtf8(AutostartEntry::contents(program));
    // Comparing whole lines also catches text left over before or after the Exec value.
    QVERIFY2(contents.split(QLatin1Char('\n')).contains(execLine), qPrintable(contents));
    // mid(5) drops "Exec=".
    QCOMPARE(AutostartEntry::execProgram(execLine.mid(5)), program);
    QVERIFY(AutostartEntry::isEnabledEntry(contents.toUtf8(), program));
}

void TestAutostartEntry::readsOnOrOff_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("enabled");

    QByteArray ours = AutostartEntry::contents(QStringLiteral("/usr/bin/tovanel"));
    QTest::newRow("ours") << ours << true;
    QTest::newRow("hidden by the user") << ours + "Hidden=true\n" << false;
    QTest::newRow("Hidden=false") << ours + "Hidden=false\n" << true;
    // replace() changes its object in place, so it works on a copy. If the generated text lacked
    // the key, this row would equal "ours" and fail.
    QTest::newRow("switched off in GNOME")
        << QByteArray(ours).replace("Autostart-enabled=true", "Autostart-enabled=false") << false;
    // The program asked about is /usr/bin/tovanel, so a bare name followed by an argument has to
    // match as well.
    QTest::newRow("spaces around =")
        << QByteArray("[Desktop Entry]\nExec = tovanel --toggle\n") << true;
    // The folder may differ as long as the file name is the same; the next row shows that a common
    // prefix is not enough.
    QTest::newRow("moved binary") << QByteArray("[Desktop Entry]\nExec=/old/place/tovanel\n")
                                  << true;
    QTest::newRow("another program")
        << QByteArray("[Desktop Entry]\nExec=/usr/bin/tovanel-helper\n") << false;
    QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nName=Tovanel\n") << false;
    // Only keys in the [Desktop Entry] group count, for Exec here and for Hidden in the next row.
    QTest::newRow("Exec of another group")
        << QByteArray("[Desktop Entry]\nName=T\n[Desktop Action Toggle]\nExec=tovanel\n") << false;
    QTest::newRow("Hidden of another group")
        << QByteArray("[Desktop Entry]\nExec=tovanel\n[Desktop Action A]\nHidden=true\n") << true;
    QTest::newRow("empty file") << QByteArray() << false;
}

void TestAutostartEntry::readsOnOrOff()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, enabled);
    QCOMPARE(AutostartEntry::isEnabledEntry(contents, QStringLiteral("/usr/bin/tovanel")), enabled);
}

QTEST_GUILESS_MAIN(TestAutostartEntry)
#include "tst_autostartentry.moc"
