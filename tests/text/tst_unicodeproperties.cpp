/*
 * Tests the Unicode property lookups in three steps: chosen characters with known answers, a sweep
 * over all code points against Qt's general categories, and a comparison of the table header with
 * the output of the Perl script that writes it. The sweep catches missing or unassigned entries
 * but not surplus ones among assigned code points; the script comparison covers those where a
 * suitable Perl is present.
 */
#include "text/unicodeproperties.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace UnicodeProperties;

class TestUnicodeProperties : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void properties_data();
    void properties();
    void agreeWithQtsCategories();
    void tablesAreWhatTheirScriptWrites();
};

void TestUnicodeProperties::properties_data()
{
    QTest::addColumn<char32_t>("codePoint");
    QTest::addColumn<bool>("alphabeticOrNumeric");
    QTest::addColumn<bool>("cased");
    QTest::addColumn<bool>("caseIgnorable");
    QTest::newRow("Latin letter") << char32_t(U'a') << true << true << false;
    QTest::newRow("digit") << char32_t(U'7') << true << false << false;
    QTest::newRow("circled letter") << char32_t(U'\u24D0') << true << true << false;
    QTest::newRow("ypogegrammeni") << char32_t(U'\u0345') << true << true << true;
    QTest::newRow("Devanagari vowel sign") << char32_t(U'\u093F') << true << false << false;
    QTest::newRow("vulgar fraction") << char32_t(U'\u00BD') << true << false << false;
    QTest::newRow("Han numeral") << char32_t(U'\u4E09') << true << false << false;
    QTest::newRow("modifier letter") << char32_t(U'\u02B0') << true << true << true;
    QTest::newRow("full stop") << char32_t(U'.') << false << false << true;
    QTest::newRow("apostrophe") << char32_t(U'\'') << false << false << true;
    QTest::newRow("colon") << char32_t(U':') << false << false << true;
    QTest::newRow("acute accent") << char32_t(U'\u0301') << false << false << true;
    QTest::newRow("hyphen") << char32_t(U'-') << false << false << false;
    QTest::newRow("star") << char32_t(U'\u2605') << false << false << false;
    QTest::newRow("outside the BMP") << char32_t(U'\U00010428') << true << true << false;
    // The top of the code space, where a lookup must not run past its last range.
    QTest::newRow("last code point") << char32_t(0x10FFFF) << false << false << false;
}

void TestUnicodeProperties::properties()
{
    QFETCH(char32_t, codePoint);
    QFETCH(bool, alphabeticOrNumeric);
    QFETCH(bool, cased);
    QFETCH(bool, caseIgnorable);
    QCOMPARE(isAlphabeticOrNumeric(codePoint), alphabeticOrNumeric);
    QCOMPARE(isCased(codePoint), cased);
    QCOMPARE(isCaseIgnorable(codePoint), caseIgnorable);
}

// The tables must be of the Unicode version Qt uses: they name no code point Qt does not know,
// and hold every code point that the general categories alone put in them.
void TestUnicodeProperties::agreeWithQtsCategories()
{
    // The counter is 32 bits wide and can step past 0x10FFFF, which ends the loop. Surrogates are
    // visited too.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const QChar::Category category = QChar::category(c);
        const bool assigned = category != QChar::Other_NotAssigned;
        const bool letterOrNumber = QChar::isLetterOrNumber(c);
        const bool casedLetter = category == QChar::Letter_Uppercase
            || category == QChar::Letter_Lowercase || category == QChar::Letter_Titlecase;
        const bool ignorableCategory = category == QChar::Mark_NonSpacing
            || category == QChar::Mark_Enclosing || category == QChar::Other_Format
            || category == QChar::Letter_Modifier || category == QChar::Symbol_Modifier;
        const QByteArray context = QByteArray::number(uint(c), 16);
        // A code point unknown to Qt may be in none of the three tables; one that is would point
        // to tables from a newer Unicode version.
        QVERIFY2(assigned || !(isAlphabeticOrNumeric(c) || isCased(c) || isCaseIgnorable(c)),
            context.constData());
        // These three checks read as implications and hold in one direction. The reverse would
        // fail: a circled letter is alphabetic without being a letter by category, and a full stop
        // is case-ignorable without one of the categories above.
        QVERIFY2(!letterOrNumber || isAlphabeticOrNumeric(c), context.constData());
        QVERIFY2(!casedLetter || isCased(c), context.constData());
        QVERIFY2(!ignorableCategory || isCaseIgnorable(c), context.constData());
    }
}

// Regenerates the tables where Perl carries the same Unicode database.
void TestUnicodeProperties::tablesAreWhatTheirScriptWrites()
{
    const QString script = QFINDTESTDATA("../../src/text/unicodepropertyranges.pl");
    const QString tables = QFINDTESTDATA("../../src/text/unicodepropertyranges.h");
    // A missing script or header fails the test, whereas a missing Perl merely skips it.
    QVERIFY(!script.isEmpty() && !tables.isEmpty());
    QProcess perl;
    perl.start(u"perl"_qs, { script });
    // A Perl that cannot be started also makes waitForFinished return false. The exit code means
    // something only after a normal exit, so it is checked last.
    if (!perl.waitForFinished(60'000) || perl.exitStatus() != QProcess::NormalExit
        || perl.exitCode() != 0) {
        QSKIP("no Perl with the Unicode 14.0 database here");
    }
    QFile committed(tables);
    // Opened without text mode, so that the comparison is byte for byte, line endings included.
    QVERIFY(committed.open(QIODevice::ReadOnly));
    QCOMPARE(perl.readAllStandardOutput(), committed.readAll());
}

QTEST_GUILESS_MAIN(TestUnicodeProperties)
#include "tst_unicodeproperties.moc"
