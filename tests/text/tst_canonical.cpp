/*
 * Holds Canonical::composed() to the result of normalizing the whole string to NFC with Qt, over
 * long repeated texts where a cut at the wrong place would change the outcome.
 */
#include "text/canonical.h"

#include <QtTest>

class TestCanonical : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matchesWholeTextComposition_data();
    void matchesWholeTextComposition();
};

void TestCanonical::matchesWholeTextComposition_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("ASCII") << QString(5000, u'a');
    QTest::newRow("accents across piece ends") << u"cafe\u0301 "_qs.repeated(1000);
    QTest::newRow("accent on every letter") << u"e\u0301"_qs.repeated(3000);
    // The dot below (U+0323) sorts before the acute (U+0301), so composing needs reordering first:
    // U+1EA1 followed by U+0301.
    QTest::newRow("marks out of order") << u"a\u0301\u0323"_qs.repeated(2000);
    // Three jamo become one syllable, U+AC01, so no cut may fall between them.
    QTest::newRow("Hangul jamo") << u"\u1100\u1161\u11A8x"_qs.repeated(1500);
    QTest::newRow("no ASCII at all") << u"\u00E9\u0065\u0301\u4E2D\U0001F600"_qs.repeated(800);
    QTest::newRow("line breaks") << u"Cafe\u0301\r\n"_qs.repeated(700);
}

void TestCanonical::matchesWholeTextComposition()
{
    QFETCH(QString, text);
    QCOMPARE(Canonical::composed(text), text.normalized(QString::NormalizationForm_C));
}

QTEST_GUILESS_MAIN(TestCanonical)
#include "tst_canonical.moc"
