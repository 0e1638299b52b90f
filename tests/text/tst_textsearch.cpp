/*
 * Tests the text search in two ways: tables of short notes with the exact ranges a query must hit,
 * and a comparison with a slow reference search on seeded random notes. The reference folds each
 * character of a note by itself and joins neighbours until they equal the folded query, while the
 * generators cut most queries out of the notes so that real hits and near misses both occur. The
 * same generated queries go to TextSearch::matches and to one SearchIndex kept for the whole run,
 * which must agree with the reference. Further tests cover tab counting, the starting hit for a
 * caret, and an index whose notes change between calls. Locations and lengths count UTF-16 units
 * of the note as written.
 */
#include "text/searchindex.h"
#include "text/textsearch.h"

#include <QRandomGenerator>
#include <QTextBoundaryFinder>
#include <QtTest>

namespace {

// Fixed ids keep expected values and failure output the same from run to run; tabA is also the
// namespace from which the generated notes derive their ids.
const QUuid tabA = QUuid::fromString(u"{00000000-0000-0000-0000-00000000000a}");
const QUuid tabB = QUuid::fromString(u"{00000000-0000-0000-0000-00000000000b}");
const QUuid tabC = QUuid::fromString(u"{00000000-0000-0000-0000-00000000000c}");

using Ranges = QList<QPair<qint64, qint64>>;

// Searches a single note and drops its id, so that the tables can state plain pairs of location
// and length.
Ranges rangesIn(const QString &text, const QString &query)
{
    Ranges ranges;
    for (const SearchMatch &match : TextSearch::matches({ { tabA, text } }, query)) {
        ranges.append({ match.location, match.length });
    }
    return ranges;
}

// The textbook definition, with none of the fast path's machinery: a hit is the leftmost
// stretch between two character boundaries of the note (Qt's boundary finder on the whole note,
// tailored rules included) whose canonical caseless form, character by character, equals the
// query's.
// Tailored rules split even a surrogate pair; each half stays as it is.
QList<char32_t> codePoints(const QString &text)
{
    QList<char32_t> result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The bounds test has to come before text[i + 1] is read. A high half at the very end, or
        // a low half without a high one before it, goes to the else branch and is kept as its own
        // value.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result.append(QChar::surrogateToUcs4(text[i], text[i + 1]));
            // Steps onto the low half, which the loop's own increment then passes, so that a pair
            // gives one entry.
            ++i;
        } else {
            result.append(text[i].unicode());
        }
    }
    return result;
}

// Decomposes first, so that a letter and its accent fold separately, then folds one code point at
// a time.
QString canonicalCaseless(const QString &text)
{
    QString folded;
    for (const char32_t c : codePoints(text.normalized(QString::NormalizationForm_D))) {
        const QString simple = QStringView(QChar::fromUcs4(QChar::toCaseFolded(c))).toString();
        const QString upper = simple.toUpper();
        folded += codePoints(upper).size() > 1 ? upper.toCaseFolded() : simple;
    }
    // Folding does not promise to keep text decomposed with its marks in canonical order, so the
    // result is normalized again before it is compared.
    return folded.normalized(QString::NormalizationForm_D);
}

// Lists the edges of the characters, both ends included: a\r\nb gives 0, 1, 3, 4. An empty text
// gives just 0, so n characters have n + 1 edges and loops over neighbouring edges do nothing for
// empty text.
QList<qsizetype> boundaries(const QString &text)
{
    QList<qsizetype> result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The finder answers -1 once it is past the end, which ends the loop.
    for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary()) {
        result.append(at);
    }
    return result;
}

QStringList characters(const QString &text)
{
    QStringList result;
    const QList<qsizetype> edges = boundaries(text);
    for (qsizetype i = 0; i + 1 < edges.size(); ++i) {
        result.append(text.mid(edges[i], edges[i + 1] - edges[i]));
    }
    return result;
}

// Folds the query in the same portions as referenceMatches folds a note. Normalizing the whole
// query at once could reorder marks across a character boundary, and the two sides would then
// differ for equal text.
QString canonicalCaselessByCharacter(const QString &text)
{
    QString folded;
    for (const QString &character : characters(text)) {
        folded += canonicalCaseless(character);
    }
    return folded;
}

// Tries each character edge as a start and extends it by whole characters. For aaaa and the query
// aa, the start at 0 hits up to 2, the start at 1 is skipped, and the start at 2 hits up to 4.
QList<SearchMatch> referenceMatches(const QList<TextSearch::Note> &notes, const QString &query)
{
    QList<SearchMatch> hits;
    if (query.isEmpty()) {
        return hits;
    }
    const QString needle = canonicalCaselessByCharacter(query);
    for (const TextSearch::Note &note : notes) {
        const QList<qsizetype> edges = boundaries(note.text);
        // Holds the folded form of each character, where folded[i] belongs to the text from
        // edges[i] to edges[i + 1]. Folding once per note leaves the nested loops with nothing but
        // joining and comparing.
        QStringList folded;
        for (qsizetype i = 0; i + 1 < edges.size(); ++i) {
            folded.append(canonicalCaseless(note.text.mid(edges[i], edges[i + 1] - edges[i])));
        }
        // End of the last hit in this note; starts before it are passed over, so that hits do not
        // overlap.
        qsizetype from = 0;
        for (qsizetype s = 0; s < edges.size(); ++s) {
            if (edges[s] < from) {
                continue;
            }
            QString stretch;
            for (qsizetype e = s + 1; e < edges.size(); ++e) {
                stretch += folded[e - 1];
                if (stretch == needle) {
                    // The range comes from the note's edges and not from the folded text, whose
                    // length may differ.
                    hits.append({ note.id, edges[s], edges[e] - edges[s] });
                    from = edges[e];
                    break;
                }
                // The stretch can only grow from here, so once it is as long as the needle without
                // being equal, no longer one can match.
                if (stretch.size() >= needle.size()) {
                    break;
                }
            }
        }
    }
    return hits;
}

// Pieces chosen to meet every rule of the fast path: case pairs and expansions, both
// spellings of accents, marks in either order, emoji sequences, flags, Hangul, CR LF,
// controls, a prepended mark and a byte-order mark.
const QStringList pieces {
    u"a"_qs,
    u"b"_qs,
    u"A"_qs,
    u"x"_qs,
    u" "_qs,
    u"e"_qs,
    u"E"_qs,
    u"s"_qs,
    u"S"_qs,
    u"\u00E9"_qs,
    u"\u00C9"_qs,
    u"e\u0301"_qs,
    u"\u0301"_qs,
    u"\u0323"_qs,
    u"\u0302"_qs,
    u"\u1EC7"_qs,
    u"\u00EA"_qs,
    u"\u00DF"_qs,
    u"\u1E9E"_qs,
    u"\uFB01"_qs,
    u"f"_qs,
    u"i"_qs,
    u"\u0130"_qs,
    u"\u0131"_qs,
    u"\u03A3"_qs,
    u"\u03C3"_qs,
    u"\u03C2"_qs,
    u"\u0345"_qs,
    u"\u1FB3"_qs,
    u"\u01C5"_qs,
    u"\U0001F600"_qs,
    u"\U0001F44D\U0001F3FD"_qs,
    u"\U0001F469\u200D\U0001F4BB"_qs,
    u"\u200D"_qs,
    u"\uFE0F"_qs,
    u"\U0001F1EB"_qs,
    u"\U0001F1F7"_qs,
    u"\uD55C"_qs,
    u"\u1112"_qs,
    u"\u1161"_qs,
    u"\u11AB"_qs,
    u"\r"_qs,
    u"\n"_qs,
    u"\t"_qs,
    u"\u4E2D"_qs,
    u"\u6587"_qs,
    u"\u0600"_qs,
    u"\uFEFF"_qs,
    u"\U00010400"_qs,
    u"\U00010428"_qs,
    // Scripts whose characters Qt's own rules build: Thai, Devanagari, Tamil, Malayalam,
    // Khmer, Myanmar and Tibetan consonants, vowel signs, tone marks, viramas and nuktas, a
    // vowel sign that decomposes, and a Malayalam prepended letter; Lao under the default rules.
    u"\u0E01"_qs,
    u"\u0E02"_qs,
    u"\u0E48"_qs,
    u"\u0E38"_qs,
    u"\u0E33"_qs,
    u"\u0E40"_qs,
    u"\u0915"_qs,
    u"\u0937"_qs,
    u"\u093F"_qs,
    u"\u094D"_qs,
    u"\u093C"_qs,
    u"\u0958"_qs,
    u"\u0966"_qs,
    u"\u0B95"_qs,
    u"\u0BC1"_qs,
    u"\u0BCA"_qs,
    u"\u0D15"_qs,
    u"\u0D4E"_qs,
    u"\u1780"_qs,
    u"\u17B6"_qs,
    u"\u17D2"_qs,
    u"\u1000"_qs,
    u"\u102D"_qs,
    u"\u1039"_qs,
    u"\u102B"_qs,
    u"\u0F40"_qs,
    u"\u0F90"_qs,
    u"\u0E81"_qs,
    u"\u0EB3"_qs,
    u"\u200C"_qs,
};

// Half of the texts mostly ASCII, so that the eight-at-a-time runs meet every other piece at
// every offset; the others mostly other pieces, so that tailored runs go on for a while.
QString randomText(QRandomGenerator &random, int length)
{
    // CR and LF occur both singly and as a pair; the pair is one character, and two single picks
    // may also meet and form it.
    static const QStringList ascii { u"a"_qs, u"B"_qs, u" "_qs, u"e"_qs, u"s"_qs, u"\r"_qs,
        u"\n"_qs, u"\r\n"_qs, u"x"_qs };
    // Drawn once per text, so that a text keeps its mix: 4 takes a piece from ascii half of the
    // time, 1 takes one in eight.
    const int asciiShare = random.bounded(2) ? 4 : 1; // in eighths
    QString text;
    // The length counts pieces and not UTF-16 units, since many pieces are longer than one unit.
    // Zero gives an empty text.
    for (int i = 0; i < length; ++i) {
        const QStringList &from = random.bounded(8) < asciiShare ? ascii : pieces;
        text += from[random.bounded(int(from.size()))];
    }
    return text;
}

// A query cut from a note at code point edges, respelled or re-cased now and then.
QString randomQuery(QRandomGenerator &random, const QList<TextSearch::Note> &notes)
{
    // Cutting in code points keeps surrogate pairs whole but may still split a character, for
    // example an accent from its letter, so some queries occur in the note's code points without
    // being a hit. The list must hold at least one note.
    const QList<uint> source = notes[random.bounded(int(notes.size()))].text.toUcs4();
    // An empty note leaves nothing to cut from. One query in eight is also made afresh from one to
    // three pieces, and so may occur in no note at all.
    if (source.isEmpty() || random.bounded(8) == 0) {
        return randomText(random, 1 + random.bounded(3));
    }
    const int start = random.bounded(int(source.size()));
    // Takes one to five code points, limited to what is left: with 10 in the note and a start at
    // 8, the bound is 2 and the length 1 or 2. The start lies below the size, so the bound is at
    // least 1.
    const int length = 1 + random.bounded(std::min<int>(5, int(source.size()) - start));
    QString query;
    for (const uint c : source.mid(start, length)) {
        query += QStringView(QChar::fromUcs4(c));
    }
    switch (random.bounded(5)) {
    case 0:
        return query.toUpper();
    case 1:
        return query.toLower();
    case 2:
        return query.normalized(QString::NormalizationForm_C);
    case 3:
        return query.normalized(QString::NormalizationForm_D);
    default:
        return query;
    }
}

QString describe(const QString &text)
{
    QStringList units;
    for (const QChar unit : text) {
        units.append(QString::number(unit.unicode(), 16));
    }
    return units.join(u' ');
}

} // namespace

// Qt Test runs each slot as a test, and a slot ending in _data first fills the table whose rows
// are then fed one by one to the slot of the same name without the suffix.
class TestTextSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsInOneNote_data();
    void findsInOneNote();
    void notesInTabOrder();
    void emptyInputsFindNothing();
    void tabCount_data();
    void tabCount();
    void startIndex_data();
    void startIndex();
    void matchesReferenceOnGeneratedTexts();
    void indexFollowsEdits();
};

void TestTextSearch::findsInOneNote_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");
    QTest::addColumn<Ranges>("expected");

    QTest::newRow("hits never overlap") << u"aaaa"_qs << u"aa"_qs << Ranges { { 0, 2 }, { 2, 2 } };
    QTest::newRow("any case") << u"ABC Abc aBc abd"_qs << u"abc"_qs
                              << Ranges { { 0, 3 }, { 4, 3 }, { 8, 3 } };
    QTest::newRow("upper-case query") << u"abc"_qs << u"ABC"_qs << Ranges { { 0, 3 } };
    QTest::newRow("not only at word starts") << u"xabcx"_qs << u"abc"_qs << Ranges { { 1, 3 } };
    QTest::newRow("accent is significant") << u"caf\u00E9"_qs << u"cafe"_qs << Ranges {};
    QTest::newRow("no hit on a decomposed accent's base")
        << u"cafe\u0301"_qs << u"cafe"_qs << Ranges {};
    // The first e and its accent form one character of two units, so the bare e at 3 is the sole
    // hit.
    QTest::newRow("bare letter against decomposed accent")
        << u"e\u0301 e"_qs << u"e"_qs << Ranges { { 3, 1 } };
    // This row and the next search for one word in opposite spellings. The hit is five units long
    // where the note is decomposed and four where it is precomposed.
    QTest::newRow("precomposed query, decomposed text")
        << u"un cafe\u0301."_qs << u"caf\u00E9"_qs << Ranges { { 3, 5 } };
    QTest::newRow("decomposed query, precomposed text")
        << u"un caf\u00E9."_qs << u"cafe\u0301"_qs << Ranges { { 3, 4 } };
    QTest::newRow("accent in another case")
        << u"\u00C9T\u00C9"_qs << u"e\u0301te\u0301"_qs << Ranges { { 0, 3 } };
    QTest::newRow("marks in either order")
        << u"\u1EC7 e\u0302\u0323 \u00EA\u0323"_qs << u"e\u0323\u0302"_qs
        << Ranges { { 0, 1 }, { 2, 3 }, { 6, 2 } };
    QTest::newRow("after an emoji") << u"\U0001F600x"_qs << u"x"_qs << Ranges { { 2, 1 } };
    QTest::newRow("spaces are searched as typed")
        << u"a  b  c"_qs << u"  "_qs << Ranges { { 1, 2 }, { 4, 2 } };
    QTest::newRow("query is not trimmed") << u"ab"_qs << u" a"_qs << Ranges {};
    QTest::newRow("sharp s is ss") << u"Stra\u00DFe"_qs << u"STRASSE"_qs << Ranges { { 0, 6 } };
    QTest::newRow("ss finds sharp s") << u"Stra\u00DFe"_qs << u"ss"_qs << Ranges { { 4, 1 } };
    // The character folds to ss, and a hit on one s would end inside it.
    QTest::newRow("no half of a sharp s") << u"\u00DF"_qs << u"s"_qs << Ranges {};
    QTest::newRow("capital sharp s")
        << u"STRA\u1E9EE"_qs << u"stra\u00DFe"_qs << Ranges { { 0, 6 } };
    QTest::newRow("ligature") << u"\uFB01ne"_qs << u"FINE"_qs << Ranges { { 0, 3 } };
    QTest::newRow("final sigma") << u"\u039F\u03A3"_qs << u"\u03BF\u03C2"_qs << Ranges { { 0, 2 } };
    QTest::newRow("dotless i stays apart") << u"\u0131"_qs << u"i"_qs << Ranges {};
    QTest::newRow("outside the basic plane")
        << u"\U00010400"_qs << u"\U00010428"_qs << Ranges { { 0, 2 } };
    // The joiner makes the whole sequence one character of five units, and its first emoji alone
    // is not a hit.
    QTest::newRow("emoji inside a sequence")
        << u"\U0001F469\u200D\U0001F4BB"_qs << u"\U0001F469"_qs << Ranges {};
    QTest::newRow("emoji with skin tone")
        << u"\U0001F44D\U0001F3FD \U0001F44D"_qs << u"\U0001F44D"_qs << Ranges { { 5, 2 } };
    // Regional indicators pair up from the start of the run, so the query straddles the edge
    // between two flags.
    QTest::newRow("flags pair up") << u"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA"_qs
                                   << u"\U0001F1F7\U0001F1E9"_qs << Ranges {};
    QTest::newRow("second flag") << u"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA"_qs
                                 << u"\U0001F1E9\U0001F1EA"_qs << Ranges { { 4, 4 } };
    QTest::newRow("Hangul in both spellings")
        << u"\uD55C\uAD6D"_qs << u"\u1112\u1161\u11AB"_qs << Ranges { { 0, 1 } };
    QTest::newRow("CR LF is one character") << u"a\r\nb"_qs << u"\r\n"_qs << Ranges { { 1, 2 } };
    QTest::newRow("long s and Kelvin sign")
        << u"\u017F \u212A S k"_qs << u"s"_qs << Ranges { { 0, 1 }, { 4, 1 } };
    QTest::newRow("Kelvin sign") << u"\u212A"_qs << u"K"_qs << Ranges { { 0, 1 } };
    QTest::newRow("Greek question mark") << u"a\u037E"_qs << u";"_qs << Ranges { { 1, 1 } };
    QTest::newRow("letter after a prepended mark")
        << u"\u0600x x"_qs << u"x"_qs << Ranges { { 3, 1 } };
    QTest::newRow("letter before a mark after an emoji")
        << u"\U0001F600a\u0308a"_qs << u"a"_qs << Ranges { { 4, 1 } };
    QTest::newRow("Thai consonant inside its tone mark")
        << u"\u0E01\u0E48 \u0E01"_qs << u"\u0E01"_qs << Ranges { { 3, 1 } };
    QTest::newRow("Thai consonant with its tone mark")
        << u"\u0E01 \u0E01\u0E48"_qs << u"\u0E01\u0E48"_qs << Ranges { { 2, 2 } };
    QTest::newRow("Devanagari consonant inside a vowel sign")
        << u"\u0915\u093F \u0915"_qs << u"\u0915"_qs << Ranges { { 3, 1 } };
    // Qt's rules keep consonant, virama and consonant together, so the first consonant has no edge
    // after it.
    QTest::newRow("Devanagari conjunct is one character")
        << u"\u0915\u094D\u0937"_qs << u"\u0915"_qs << Ranges {};
    QTest::newRow("Tamil consonant inside a vowel sign")
        << u"\u0B95\u0BC1 \u0B95"_qs << u"\u0B95"_qs << Ranges { { 3, 1 } };
    QTest::newRow("Khmer consonant inside a vowel sign")
        << u"\u1780\u17B6 \u1780"_qs << u"\u1780"_qs << Ranges { { 3, 1 } };
    QTest::newRow("Myanmar consonant inside a vowel sign")
        << u"\u1000\u102D \u1000"_qs << u"\u1000"_qs << Ranges { { 3, 1 } };
    // By the default rules the vowel sign would join the full stop; the rules for a Devanagari run
    // keep them apart, so the full stop is a hit. The next row shows a Thai mark that does join
    // the Latin letter before it.
    QTest::newRow("Devanagari run keeps a full stop apart from a vowel sign")
        << u"\u0915.\u093F"_qs << u"."_qs << Ranges { { 1, 1 } };
    QTest::newRow("Thai mark after a Latin letter joins it")
        << u"x\u0E48 x"_qs << u"x"_qs << Ranges { { 3, 1 } };
    QTest::newRow("Thai mark after an emoji sequence in Latin text joins it")
        << u"x \U0001F469\u200D\U0001F4BB\u0E38"_qs << u"\U0001F469\u200D\U0001F4BB"_qs
        << Ranges {};
    // A surrogate cannot be written as an escape in a literal, so it is added as a QChar. It takes
    // one unit, which puts the last a at 4.
    QTest::newRow("lone surrogate")
        << u"a"_qs + QChar(0xD800) + u"b a"_qs << u"a"_qs << Ranges { { 0, 1 }, { 4, 1 } };
}

void TestTextSearch::findsInOneNote()
{
    QFETCH(QString, text);
    QFETCH(QString, query);
    QFETCH(Ranges, expected);
    QCOMPARE(rangesIn(text, query), expected);
}

void TestTextSearch::notesInTabOrder()
{
    // tabA has no hit and adds nothing; the hits of the others follow the order of the list and,
    // within a note, their location.
    const QList<TextSearch::Note> notes { { tabA, u"nothing"_qs }, { tabB, u"x and x"_qs },
        { tabC, u"X"_qs } };
    const QList<SearchMatch> expected { { tabB, 0, 1 }, { tabB, 6, 1 }, { tabC, 0, 1 } };
    QCOMPARE(TextSearch::matches(notes, u"x"_qs), expected);
}

void TestTextSearch::emptyInputsFindNothing()
{
    // No notes, no query and no text are separate edges, and each must give an empty list.
    QVERIFY(TextSearch::matches({}, u"x"_qs).isEmpty());
    QVERIFY(TextSearch::matches({ { tabA, u"x"_qs } }, QString()).isEmpty());
    QVERIFY(TextSearch::matches({ { tabA, QString() } }, u"x"_qs).isEmpty());
}

void TestTextSearch::tabCount_data()
{
    QTest::addColumn<QList<SearchMatch>>("matches");
    QTest::addColumn<qsizetype>("expected");
    QTest::newRow("none") << QList<SearchMatch> {} << qsizetype(0);
    QTest::newRow("one tab") << QList<SearchMatch> { { tabA, 0, 1 }, { tabA, 4, 1 } }
                             << qsizetype(1);
    QTest::newRow("two tabs") << QList<SearchMatch> { { tabA, 0, 1 }, { tabC, 0, 1 } }
                              << qsizetype(2);
    // Distinct tabs count, not changes from one to the next: A, C, A, C gives 2, where counting
    // runs would give 4.
    QTest::newRow("a tab coming back")
        << QList<SearchMatch> { { tabA, 0, 1 }, { tabC, 0, 1 }, { tabA, 9, 1 }, { tabC, 5, 1 } }
        << qsizetype(2);
}

void TestTextSearch::tabCount()
{
    QFETCH(QList<SearchMatch>, matches);
    QFETCH(qsizetype, expected);
    QCOMPARE(TextSearch::tabCount(matches), expected);
}

// The rows refer to the three hits in startIndex(): tabB at 0 and 6, tabC at 3. The first at or
// after the caret in the active tab is wanted, so a caret at 5 in tabB gives index 1. Past the
// tab's last hit, or in a tab without hits, the answer is 0.
void TestTextSearch::startIndex_data()
{
    QTest::addColumn<QUuid>("active");
    QTest::addColumn<qint64>("caret");
    QTest::addColumn<qsizetype>("expected");
    QTest::newRow("caret before the first hit") << tabB << qint64(0) << qsizetype(0);
    QTest::newRow("caret between hits") << tabB << qint64(5) << qsizetype(1);
    QTest::newRow("caret after the tab's last hit") << tabB << qint64(99) << qsizetype(0);
    QTest::newRow("later tab") << tabC << qint64(0) << qsizetype(2);
    QTest::newRow("tab without hits") << tabA << qint64(0) << qsizetype(0);
}

void TestTextSearch::startIndex()
{
    QFETCH(QUuid, active);
    QFETCH(qint64, caret);
    QFETCH(qsizetype, expected);
    const QList<SearchMatch> matches { { tabB, 0, 1 }, { tabB, 6, 1 }, { tabC, 3, 1 } };
    QCOMPARE(TextSearch::startIndex(matches, active, caret), expected);
    // An empty list also gives 0, so the result is a usable index only if there are hits.
    QCOMPARE(TextSearch::startIndex({}, active, caret), 0);
}

void TestTextSearch::matchesReferenceOnGeneratedTexts()
{
    // The fixed seed makes a failure repeatable. All draws share this generator, so another piece
    // or one more draw changes the texts that follow.
    QRandomGenerator random(20261220);
    // Lives through all rounds, so that it meets each new set of notes with the previous one still
    // in it.
    SearchIndex index;
    for (int round = 0; round < 300; ++round) {
        QList<TextSearch::Note> notes;
        for (int i = 0; i < 3; ++i) {
            // A version 5 id depends on nothing but its namespace and name, so each round reuses
            // the same three ids with new texts. With fresh ids, stale entries in the index would
            // go unnoticed.
            notes.append({ QUuid::createUuidV5(tabA, QString::number(i)),
                randomText(random, random.bounded(100)) });
        }
        for (int q = 0; q < 8; ++q) {
            const QString query = randomQuery(random, notes);
            const QList<SearchMatch> expected = referenceMatches(notes, query);
            const QByteArray context = u"query %1 in %2 | %3 | %4"_qs
                                           .arg(describe(query), describe(notes[0].text),
                                               describe(notes[1].text), describe(notes[2].text))
                                           .toUtf8();
            // Prints both lists first, because QVERIFY2 leaves the slot when it fails.
            if (TextSearch::matches(notes, query) != expected) {
                for (auto m : TextSearch::matches(notes, query))
                    qDebug() << "got" << m.tabID << m.location << m.length;
                for (auto m : expected)
                    qDebug() << "exp" << m.tabID << m.location << m.length;
            }
            QVERIFY2(TextSearch::matches(notes, query) == expected, context.constData());
            // Reached once the direct search has agreed, so a failure here points at the index.
            QVERIFY2(index.matches(notes, query) == expected, context.constData());
        }
    }
}

// Two-character queries: a single ASCII character is found without the folded notes.
void TestTextSearch::indexFollowsEdits()
{
    // One index serves all the steps, so each query after the first meets what earlier ones left
    // behind.
    SearchIndex index;
    QList<TextSearch::Note> notes { { tabA, u"one xy"_qs }, { tabB, u"two"_qs },
        { tabC, u"xy three"_qs } };
    QCOMPARE(
        index.matches(notes, u"xy"_qs), (QList<SearchMatch> { { tabA, 4, 2 }, { tabC, 0, 2 } }));

    // Three changes come before the next query: tabB gains a hit at 4, tabA must keep its own, and
    // tabC's must go with its note.
    notes[1].text.append(u" xy"_qs); // detaches: a new buffer
    notes[0].text = u"one "_qs + u"XY"_qs.toLower(); // equal content, another buffer
    notes.removeLast();
    QCOMPARE(
        index.matches(notes, u"xy"_qs), (QList<SearchMatch> { { tabA, 4, 2 }, { tabB, 4, 2 } }));

    // Makes one xy into one zy. Id, length and number of notes stay as they were, so nothing but
    // the content shows that the old hit is gone.
    notes[0].text[4] = u'z'; // in place, same length
    QCOMPARE(index.matches(notes, u"xy"_qs), (QList<SearchMatch> { { tabB, 4, 2 } }));

    // tabC was searched earlier with another text; a leftover entry under its id would give one
    // hit at 0 instead of two.
    notes[1] = { tabC, u"xyxy"_qs }; // one note closed, another opened: as many as before
    QCOMPARE(
        index.matches(notes, u"xy"_qs), (QList<SearchMatch> { { tabC, 0, 2 }, { tabC, 2, 2 } }));

    // Clearing drops what the index holds but not its ability to search: the same notes must be
    // found again, here with an upper-case query.
    index.clear();
    QCOMPARE(index.matches(notes, u"ZY"_qs), (QList<SearchMatch> { { tabA, 4, 2 } }));
}

QTEST_GUILESS_MAIN(TestTextSearch)
#include "tst_textsearch.moc"
