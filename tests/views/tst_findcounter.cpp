/*
 * Checks findCounterText(), which words the place of the current hit, the number of hits and the
 * number of tabs they lie in. Each row pairs matches built by hits() with a zero-based current
 * index and the text expected for them.
 */
#include "views/findcounter.h"

#include <QtTest>

class TestFindCounter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void counts_data();
    void counts();
};

namespace {

// count hits spread round-robin over tabs distinct notes.
QList<SearchMatch> hits(int count, int tabs)
{
    QList<QUuid> ids;
    for (int i = 0; i < tabs; ++i) {
        ids.append(QUuid::createUuid());
    }
    QList<SearchMatch> matches;
    for (int i = 0; i < count; ++i) {
        // The remainder deals the ids out in turn, so every tab gets a hit only if count is at
        // least tabs. With a count above 0, tabs must not be 0.
        matches.append({ ids.at(i % tabs), i * 10, 3 });
    }
    return matches;
}

} // namespace

void TestFindCounter::counts_data()
{
    QTest::addColumn<QList<SearchMatch>>("matches");
    QTest::addColumn<qint64>("currentIndex");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QList<SearchMatch>() << qint64(0) << QStringLiteral("No matches");
    QTest::newRow("one hit") << hits(1, 1) << qint64(0) << QStringLiteral("1 of 1 · 1 tab");
    QTest::newRow("one tab") << hits(5, 1) << qint64(0) << QStringLiteral("1 of 5 · 1 tab");
    QTest::newRow("four tabs") << hits(12, 4) << qint64(2) << QStringLiteral("3 of 12 · 4 tabs");
    QTest::newRow("last of two tabs")
        << hits(2, 2) << qint64(1) << QStringLiteral("2 of 2 · 2 tabs");
    // Index 9999 reads as 10000, without a thousands separator.
    QTest::newRow("no grouping") << hits(12345, 3) << qint64(9999)
                                 << QStringLiteral("10000 of 12345 · 3 tabs");
}

void TestFindCounter::counts()
{
    QFETCH(QList<SearchMatch>, matches);
    QFETCH(qint64, currentIndex);
    QFETCH(QString, text);
    QCOMPARE(findCounterText(matches, currentIndex), text);
}

QTEST_GUILESS_MAIN(TestFindCounter)
#include "tst_findcounter.moc"
