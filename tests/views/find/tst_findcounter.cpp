/*
 * Checks the text findCounterText() makes from the number of hits, the current index and the
 * number of tabs with hits, one table row per case.
 */
#include "views/find/findcounter.h"

#include <QtTest>

class TestFindCounter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void counts_data();
    void counts();
};

void TestFindCounter::counts_data()
{
    // QTest checks that a value has exactly its column's type, so the plain numbers in the rows
    // are converted by hand.
    QTest::addColumn<qsizetype>("matches");
    QTest::addColumn<qint64>("currentIndex");
    QTest::addColumn<qsizetype>("tabs");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << qsizetype(0) << qint64(0) << qsizetype(0)
                          << QStringLiteral("No matches");
    QTest::newRow("one hit") << qsizetype(1) << qint64(0) << qsizetype(1)
                             << QStringLiteral("1 of 1 · 1 tab");
    QTest::newRow("one tab") << qsizetype(5) << qint64(0) << qsizetype(1)
                             << QStringLiteral("1 of 5 · 1 tab");
    // The index counts from 0 and the text from 1, so index 2 of 12 hits reads "3 of 12".
    QTest::newRow("four tabs") << qsizetype(12) << qint64(2) << qsizetype(4)
                               << QStringLiteral("3 of 12 · 4 tabs");
    QTest::newRow("last of two tabs")
        << qsizetype(2) << qint64(1) << qsizetype(2) << QStringLiteral("2 of 2 · 2 tabs");
    // Index 9999 gives 10000, written without a separator for thousands.
    QTest::newRow("numbers without grouping") << qsizetype(12345) << qint64(9999) << qsizetype(3)
                                              << QStringLiteral("10000 of 12345 · 3 tabs");
}

void TestFindCounter::counts()
{
    QFETCH(qsizetype, matches);
    QFETCH(qint64, currentIndex);
    QFETCH(qsizetype, tabs);
    QFETCH(QString, text);
    QCOMPARE(findCounterText(matches, currentIndex, tabs), text);
}

QTEST_GUILESS_MAIN(TestFindCounter)
#include "tst_findcounter.moc"
