/*
 * Tests the case changes, sentence case and line break removal of TextTransforms with tables of
 * texts and exact results. Most rows sit on an edge of a rule: letters that grow, a sigma whose
 * form depends on its neighbours, characters that take or pass on a sentence's capital, and line
 * lengths just inside and outside a limit. The wrapping test builds three-line texts around a
 * measured middle line and tells from the join after it whether a paragraph ended.
 */
#include "text/texttransforms.h"

#include <QLocale>
#include <QtTest>

class TestTextTransforms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void caseMappings_data();
    void caseMappings();
    void caseMappingsIgnoreLocale();
    void sentenceCase_data();
    void sentenceCase();
    void removeLineBreaks_data();
    void removeLineBreaks();
    void wrapHeuristic_data();
    void wrapHeuristic();
};

namespace {

// A line of exactly length characters whose last character is last.
QString line(qsizetype length, QChar last = u'x') { return QString(length - 1, u'w') + last; }

}

// Both mappings start from the same text and need not undo each other: lowering STRASSE would not
// bring back the sharp s.
void TestTextTransforms::caseMappings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::newRow("sharp s grows") << u"straße"_qs << u"STRASSE"_qs << u"straße"_qs;
    QTest::newRow("ligature expands") << u"\uFB01ne"_qs << u"FINE"_qs << u"\uFB01ne"_qs;
    // The lower case is two code points, i and a combining dot, so the result is longer than the
    // text.
    QTest::newRow("dotted capital I lowers to i and dot")
        << u"\u0130"_qs << u"\u0130"_qs << u"i\u0307"_qs;
    QTest::newRow("outside the BMP") << u"\U00010428"_qs << u"\U00010400"_qs << u"\U00010428"_qs;
    QTest::newRow("accented Latin") << u"Élan"_qs << u"ÉLAN"_qs << u"élan"_qs;
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("final sigma") << u"\u039F\u0394\u039F\u03A3"_qs << u"\u039F\u0394\u039F\u03A3"_qs
                                 << u"\u03BF\u03B4\u03BF\u03C2"_qs;
    // The first word begins and ends with a sigma: the first has no letter before it and takes the
    // ordinary form, the last takes the final one.
    QTest::newRow("sigma ends each word") << u"\u03A3\u0391\u03A3 \u039F\u0394\u039F\u03A3."_qs
                                          << u"\u03A3\u0391\u03A3 \u039F\u0394\u039F\u03A3."_qs
                                          << u"\u03C3\u03B1\u03C2 \u03BF\u03B4\u03BF\u03C2."_qs;
    QTest::newRow("lone sigma is no final") << u"\u03A3 x"_qs << u"\u03A3 X"_qs << u"\u03C3 x"_qs;
    // The apostrophe is skipped when looking ahead, so the letter behind it still counts and the
    // sigma is not final.
    QTest::newRow("sigma before a letter past an apostrophe")
        << u"\u0391\u03A3'\u0391"_qs << u"\u0391\u03A3'\u0391"_qs << u"\u03B1\u03C3'\u03B1"_qs;
    QTest::newRow("final sigma past a mark and a full stop")
        << u"\u0391\u03A3\u0301."_qs << u"\u0391\u03A3\u0301."_qs << u"\u03B1\u03C2\u0301."_qs;
    // Looking back skips the full stop in the same way and finds the letter before it.
    QTest::newRow("sigma after a letter past a full stop")
        << u"\u0391.\u03A3"_qs << u"\u0391.\u03A3"_qs << u"\u03B1.\u03C2"_qs;
    QTest::newRow("modifier letter is cased")
        << u"\u02B0\u03A3"_qs << u"\u02B0\u03A3"_qs << u"\u02B0\u03C2"_qs;
    // Each neighbour becomes two code points, so the sigma moves from position 1 in the text to 2
    // in the result. Its neighbours have to be judged at the right position.
    QTest::newRow("sigma next to a letter that grows")
        << u"\u0130\u03A3\u0130"_qs << u"\u0130\u03A3\u0130"_qs << u"i\u0307\u03C3i\u0307"_qs;
}

void TestTextTransforms::caseMappings()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QCOMPARE(TextTransforms::upperCase(text), upper);
    QCOMPARE(TextTransforms::lowerCase(text), lower);
}

void TestTextTransforms::caseMappingsIgnoreLocale()
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QString upper = TextTransforms::upperCase(u"istanbul"_qs);
    const QString lower = TextTransforms::lowerCase(u"ISTANBUL"_qs);
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the Turkish default to later tests.
    QLocale::setDefault(previous);
    QCOMPARE(upper, u"ISTANBUL"_qs);
    QCOMPARE(lower, u"istanbul"_qs);
}

// A capital falls due at the start, after a full stop, exclamation or question mark, and after a
// line feed. It waits for the first letter or digit, and the remaining letters are lowered.
void TestTextTransforms::sentenceCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sentences") << u"hello WORLD. how ARE you? fine!"_qs
                               << u"Hello world. How are you? Fine!"_qs;
    QTest::newRow("line feed starts a sentence") << u"one\ntwo"_qs << u"One\nTwo"_qs;
    // CR LF is one character and differs from a lone line feed, so no capital falls due.
    QTest::newRow("CR LF does not") << u"one\r\ntwo"_qs << u"One\r\ntwo"_qs;
    QTest::newRow("other punctuation does not") << u"a, b; c: d"_qs << u"A, b; c: d"_qs;
    // The digit uses up the capital although it has no upper case, so apples stays lower.
    QTest::newRow("digit takes the capital") << u"3 apples. ok"_qs << u"3 apples. Ok"_qs;
    QTest::newRow("digit after full stop") << u"x. 2nd try"_qs << u"X. 2nd try"_qs;
    QTest::newRow("names and acronyms lowered")
        << u"I met BOB at NASA"_qs << u"I met bob at nasa"_qs;
    QTest::newRow("quotes pass the capital on") << u"\"hi.\" \"yo\""_qs << u"\"Hi.\" \"Yo\""_qs;
    QTest::newRow("emoji passes the capital on")
        << u"\U0001F44D\U0001F3FD. ok"_qs << u"\U0001F44D\U0001F3FD. Ok"_qs;
    QTest::newRow("capital may be two characters") << u"ß ok. ß"_qs << u"SS ok. SS"_qs;
    QTest::newRow("combining accent stays on its letter")
        << u"E\u0301COLE. E\u0301TE\u0301"_qs << u"E\u0301cole. E\u0301te\u0301"_qs;
    // The full stop and the accent form one character that is not a full stop, so b stays lower.
    QTest::newRow("accented full stop is no full stop") << u"a.\u0301b"_qs << u"A.\u0301b"_qs;
    QTest::newRow("letters outside the BMP")
        << u"\U00010400\U00010400 X"_qs << u"\U00010400\U00010428 x"_qs;
    QTest::newRow("repeated terminators") << u"what?! no... YES"_qs << u"What?! No... Yes"_qs;
    // By category these are symbols and not letters, but they are alphabetic and have case, so
    // they take the capital.
    QTest::newRow("circled letters are alphabetic")
        << u"\u24D0BC. \u24D3EF"_qs << u"\u24B6bc. \u24B9ef"_qs;
    QTest::newRow("alphabetic mark takes the capital") << u"\u0345ABC"_qs << u"\u0399abc"_qs;
    QTest::newRow("Han numeral takes the capital") << u"\u4E09 APPLES"_qs << u"\u4E09 apples"_qs;
    QTest::newRow("symbol passes the capital on") << u"\u2605 STAR"_qs << u"\u2605 Star"_qs;
    QTest::newRow("final sigma")
        << u"\u039F\u0394\u039F\u03A3 \u039A\u0391\u039B\u039F\u03A3. \u039D\u0391\u0399"_qs
        << u"\u039F\u03B4\u03BF\u03C2 \u03BA\u03B1\u03BB\u03BF\u03C2. \u039D\u03B1\u03B9"_qs;
    QTest::newRow("empty") << QString() << QString();
}

void TestTextTransforms::sentenceCase()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TextTransforms::sentenceCase(text), expected);
}

// The lines here are all shorter than 40 characters, so line length ends no paragraph and the
// blank lines, hyphens and trimming are tested by themselves.
void TestTextTransforms::removeLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lines join") << u"a\nb"_qs << u"a b"_qs;
    // Three line feeds shrink to the two that separate paragraphs, and the spaces around b are
    // trimmed.
    QTest::newRow("blank lines make one break") << u"a\n\n\n b "_qs << u"a\n\nb"_qs;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("only spaces") << u"   "_qs << QString();
    // The hyphen goes when the next line starts with a letter; in the next row it stays before a
    // bracket and the lines join with a space.
    QTest::newRow("hyphenated word rejoins") << u"exam-\nple"_qs << u"example"_qs;
    QTest::newRow("hyphen before non-letter stays") << u"pre-\n(new)"_qs << u"pre- (new)"_qs;
    QTest::newRow("hyphen before accented letter") << u"caf-\n\u00E9"_qs << u"caf\u00E9"_qs;
    QTest::newRow("no trailing line feed") << u"abc\n"_qs << u"abc"_qs;
    QTest::newRow("no leading line feed") << u"\n\nabc"_qs << u"abc"_qs;
    QTest::newRow("CR LF joins") << u"a\r\nb"_qs << u"a b"_qs;
    QTest::newRow("CR LF blank line") << u"a\r\n\r\nb"_qs << u"a\n\nb"_qs;
    QTest::newRow("tabs and space separators trimmed")
        << u"\ta\u00A0\n\u3000b\u2003"_qs << u"a b"_qs;
    QTest::newRow("other control characters stay") << u"a\u000B\nb"_qs << u"a\u000B b"_qs;
}

void TestTextTransforms::removeLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TextTransforms::removeLineBreaks(text), expected);
}

// A 72-character line above and below the line under test: shortLimit 43, longLimit 61.
void TestTextTransforms::wrapHeuristic_data()
{
    // The rows fit three bands: below 43 the line ends its paragraph, from 43 to 61 it does so
    // with a closing character at its end, and above 61 it does not.
    QTest::addColumn<QString>("longest");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<bool>("endsParagraph");
    const QString longest = line(72);
    QTest::newRow("42 characters end it") << longest << line(42) << true;
    QTest::newRow("43 characters do not") << longest << line(43) << false;
    QTest::newRow("50 with full stop end it") << longest << line(50, u'.') << true;
    QTest::newRow("61 with full stop end it") << longest << line(61, u'.') << true;
    QTest::newRow("62 with full stop do not") << longest << line(62, u'.') << false;
    QTest::newRow("65 with full stop do not") << longest << line(65, u'.') << false;
    QTest::newRow("50 with comma do not") << longest << line(50, u',') << false;
    // One row per closing character, named by its code so that a failure tells which one it was.
    for (QChar end : u"!?:\"\u2026\u201D"_qs) {
        QTest::addRow("50 ending in U+%04X end it", end.unicode())
            << longest << line(50, end) << true;
    }
    // Five characters would be short beside a long line, but with a longest line of 39 the lengths
    // decide nothing.
    QTest::newRow("longest below 40 joins everything") << line(39) << line(5) << false;
    // 72 user-perceived characters but 144 UTF-16 units: the limits stay 43 and 61.
    QTest::newRow("length counts user-perceived characters")
        << u"e\u0301"_qs.repeated(72) << line(50, u',') << false;
}

void TestTextTransforms::wrapHeuristic()
{
    QFETCH(QString, longest);
    QFETCH(QString, middle);
    QFETCH(bool, endsParagraph);
    const QString text = longest + u'\n' + middle + u'\n' + longest;
    // The first join is a space in each row, since the longest line does not end a paragraph; the
    // join after the middle line is what varies.
    const QString expected
        = longest + u' ' + middle + (endsParagraph ? u"\n\n"_qs : u" "_qs) + longest;
    QCOMPARE(TextTransforms::removeLineBreaks(text), expected);
}

QTEST_GUILESS_MAIN(TestTextTransforms)
#include "tst_texttransforms.moc"
