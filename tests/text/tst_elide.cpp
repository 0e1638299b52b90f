/*
 * Checks that a text is cut after a number of characters as a reader counts them, not as code
 * units, and that an ellipsis is added only where something was removed.
 */
#include "text/elide.h"

#include <QtTest>

class TestElide : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cutAfterCharacters_data();
    void cutAfterCharacters();
};

void TestElide::cutAfterCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("cut");

    QTest::newRow("shorter") << QStringLiteral("Groceries") << 100 << QStringLiteral("Groceries");
    QTest::newRow("exactly as long") << QStringLiteral("abcde") << 5 << QStringLiteral("abcde");
    QTest::newRow("one more") << QStringLiteral("abcdef") << 5 << QStringLiteral("abcde…");
    QTest::newRow("empty") << QString() << 5 << QString();
    // The e and its accent are two code units but one character, so a cut at 4 keeps five code
    // units before the ellipsis.
    QTest::newRow("a combining accent stays with its letter")
        << QStringLiteral("cafe\u0301 au lait") << 4 << QStringLiteral("cafe\u0301…");
    QTest::newRow("an emoji outside the BMP is one character") << QStringLiteral(
        "\U0001F600\U0001F600\U0001F600") << 2 << QStringLiteral("\U0001F600\U0001F600…");
    // Three emoji of two code units each and two joiners make eight code units, which still count
    // as 1.
    QTest::newRow("a family emoji is one character")
        << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467 and more") << 1
        << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467…");
}

void TestElide::cutAfterCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, cut);
    // The leading :: reaches the free function, which the slot of the same name hides inside the
    // class.
    QCOMPARE(::cutAfterCharacters(text, count), cut);
}

QTEST_GUILESS_MAIN(TestElide)
#include "tst_elide.moc"
