/*
 * Puts a gap-buffer text and a plain QString through the same edits and requires equal results, so
 * QString's behavior serves as the specification. Tables cover the known edge cases, and two
 * seeded random runs mix edits with reads and snapshots. The moment of reading matters: reading
 * the text out closes the gap and the next edit opens a new one, so where a test calls toString()
 * decides which path the following edit takes. Snapshots are held beside the text they were taken
 * from and compared after later edits.
 */
#include "store/editabletext.h"
#include "store/notefile.h"

#include <QRandomGenerator>
#include <QtTest>

class TestEditableText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest runs a private slot as a test, and one ending in _data fills the table for the slot of
    // the same name, which then runs once per row. Renaming one of a pair means renaming the
    // other.
    void editsMatchAPlainString_data();
    void editsMatchAPlainString();
    void followsAPlainStringThroughRandomEdits();
    void snapshotsKeepTheirTextThroughRandomEdits();
    void snapshotsEncodeAsTheirText_data();
    void snapshotsEncodeAsTheirText();
    void rangesOutsideTheTextChangeNothing_data();
    void rangesOutsideTheTextChangeNothing();
    void readOutTextsStayAsTheyWere();
    void takesItsOwnTextAsReplacement();
    void blankAcrossTheGap_data();
    void blankAcrossTheGap();
};

namespace {

// The fields follow the order of replace()'s arguments, so { 4, 5, "x" } takes out 5 units at unit
// 4 and puts in "x". Positions count UTF-16 units in the text as the row's earlier edits left it.
struct Edit {
    qsizetype position;
    qsizetype length;
    QString replacement;
};

} // namespace

// The macro must stand at global scope and needs the complete type, so it comes after the
// anonymous namespace.
Q_DECLARE_METATYPE(Edit)

void TestEditableText::editsMatchAPlainString_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<Edit>>("edits");

    const QString prose = QStringLiteral("The quick brown fox jumps over the lazy dog.");
    QTest::newRow("typing at one place")
        << prose << QList<Edit> { { 4, 0, "a" }, { 5, 0, "b" }, { 6, 0, "c" }, { 7, 0, "d" } };
    // Each deletion sits just before the previous one: units 10, 9 and 8 go, which turns "quick
    // brown" into "quicrown".
    QTest::newRow("backspaces") << prose
                                << QList<Edit> { { 10, 1, "" }, { 9, 1, "" }, { 8, 1, "" } };
    QTest::newRow("caret moves back, then forward")
        << prose << QList<Edit> { { 20, 0, "x" }, { 2, 0, "y" }, { 40, 0, "z" }, { 0, 0, "<" } };
    // The prose is 44 units long. The first edit makes it 45 and the second 47, so position 47 is
    // the end once more.
    QTest::newRow("typing at the end and the start")
        << prose << QList<Edit> { { 44, 0, "!" }, { 0, 0, "> " }, { 47, 0, "?" } };
    // The long insertion starts at 4 and ends at 1004, so the last edit continues right behind it,
    // after the text had to find room for 1000 units at once.
    QTest::newRow("more than the gap holds")
        << prose << QList<Edit> { { 3, 0, "x" }, { 4, 0, QString(1000, u'w') }, { 1004, 0, "y" } };
    QTest::newRow("a whole rewrite") << prose << QList<Edit> { { 0, 44, "ALL NEW" } };
    QTest::newRow("a selection replaced by a longer text")
        << prose << QList<Edit> { { 4, 5, "slow and steady" }, { 0, 3, "A" } };
    QTest::newRow("from empty") << QString()
                                << QList<Edit> { { 0, 0, "a" }, { 1, 0, "b" }, { 0, 2, "" } };
    // The text is four units: a, the two halves of the face, b. Typing x at 2 parts the halves and
    // deleting it joins them again, so both must have been kept unit for unit.
    QTest::newRow("a surrogate pair split by the gap")
        << QStringLiteral("a😀b") << QList<Edit> { { 2, 0, "x" }, { 2, 1, "" } };
}

void TestEditableText::editsMatchAPlainString()
{
    QFETCH(QString, start);
    QFETCH(QList<Edit>, edits);

    EditableText text(start);
    QString expected = start;
    for (const Edit &edit : edits) {
        text.replace(edit.position, edit.length, edit.replacement);
        expected.replace(edit.position, edit.length, edit.replacement);
        // Only the size is compared between edits. Reading the text here would close the gap each
        // time, and edits that reuse an open gap would go untested.
        QCOMPARE(text.size(), expected.size());
    }
    QCOMPARE(text.toString(), expected);
    QCOMPARE(text.toString().toUtf8(), expected.toUtf8());
}

void TestEditableText::followsAPlainStringThroughRandomEdits()
{
    // Reads between edits close the gap and the next edit opens a new one: every path is taken.
    QRandomGenerator random(20261220);
    QString expected = QStringLiteral("seed text for the gap");
    EditableText text(expected);
    for (int step = 0; step < 5000; ++step) {
        // The position may equal the size, which appends. The length is at most a quarter of what
        // follows: with 21 units and position 5, bounded(17) gives 0 to 16, and so 0 to 4 units
        // are removed.
        const auto position = qsizetype(random.bounded(int(expected.size()) + 1));
        const auto length = qsizetype(random.bounded(int(expected.size() - position) + 1) / 4);
        // Units of every size a file gives them: a line feed counts twice (CR LF).
        const QString units = QStringLiteral("abc\né€");
        // One unit repeated 0 to 5 times. At step 3 the unit is a line feed, so four of them count
        // as 8 saved bytes.
        const QString replacement(qsizetype(random.bounded(6)), units[step % units.size()]);
        // Putting in what is already there is no change, and neither is an empty replacement of an
        // empty range; replace() must return false for both. This has to be worked out before the
        // expected text is edited.
        const bool changed = QStringView(expected).sliced(position, length) != replacement;
        // Asked before the edit, as the editor asks whether it fits.
        if (random.bounded(3) == 0) {
            // The edit is made on a copy of the expected text, and the answer must not alter the
            // real one: the replace() that follows still starts from the old state.
            QCOMPARE(text.savedSizeAfter(position, length, replacement),
                NoteFile::savedSize(QString(expected).replace(position, length, replacement)));
        }
        QCOMPARE(text.replace(position, length, replacement), changed);
        expected.replace(position, length, replacement);
        // Reading only about one step in ten leaves runs of edits on an open gap as well as edits
        // right after a read.
        if (random.bounded(10) == 0) {
            QCOMPARE(text.toString(), expected);
        }
    }
    QCOMPARE(text.toString(), expected);
}

void TestEditableText::snapshotsKeepTheirTextThroughRandomEdits()
{
    // A snapshot is read by the writer thread while typing goes on: no edit, read or later
    // snapshot may change the units it reads, whichever path the edit takes.
    QRandomGenerator random(20270102);
    // Longer than the units a snapshot copies on each side of the gap, so it shares the rest.
    QString expected = QStringLiteral("the note as the save found it, and more of it\n")
                           .repeated(TextSnapshot::margin / 8);
    // The line is 46 units long, so the start is about 46 / 8, or 5.75, margins. Edits near the
    // middle then have more than a margin of text on either side.
    EditableText text(expected);
    // The QString is implicitly shared, so holding it is cheap, and later edits to the expected
    // text detach from it.
    struct Held {
        TextSnapshot snapshot;
        QString text;
    };
    QList<Held> held;
    for (int step = 0; step < 5000; ++step) {
        // Of 20 values, 0 takes a snapshot, 1 checks and releases one, 2 reads the text and the
        // rest edit. A 1 with nothing held falls through to an edit.
        const int choice = int(random.bounded(20));
        if (choice == 0) {
            held.append({ text.snapshot(), expected });
        } else if (choice == 1 && !held.isEmpty()) {
            // The oldest snapshot has usually seen the most edits. It is destroyed at the end of
            // this block while younger ones may still be held, so releasing one must not disturb
            // the others.
            const Held oldest = held.takeFirst();
            QCOMPARE(QString::fromUtf8(oldest.snapshot.toUtf8()), oldest.text);
        } else if (choice == 2) {
            QCOMPARE(text.toString(), expected);
        } else {
            // Mostly typing and deleting at one place, as a user does while a save runs.
            const qsizetype near = random.bounded(4) == 0
                ? qsizetype(random.bounded(int(expected.size()) + 1))
                : std::min(expected.size(), qsizetype(step % 7 + expected.size() / 2));
            // At the very end there is no unit to delete, and a length of 1 would run past the
            // text, so it becomes 0.
            const qsizetype length = random.bounded(3) == 0 && near < expected.size() ? 1 : 0;
            const QString replacement(qsizetype(random.bounded(3)), QChar(u'a' + step % 26));
            text.replace(near, length, replacement);
            expected.replace(near, length, replacement);
        }
        // Sizes are compared after every step because that is cheap; the units themselves are
        // compared when a snapshot is released or after the loop.
        for (const Held &each : std::as_const(held)) {
            QCOMPARE(each.snapshot.size(), each.text.size());
        }
    }
    for (const Held &each : std::as_const(held)) {
        QCOMPARE(QString::fromUtf8(each.snapshot.toUtf8()), each.text);
    }
    QCOMPARE(text.toString(), expected);
}

void TestEditableText::snapshotsEncodeAsTheirText_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The face is two UTF-16 units: first(1) is its high surrogate and sliced(1) its low one.
    const QString face = QStringLiteral("😀");
    QTest::newRow("plain") << "before the gap " << "after it";
    QTest::newRow("no text after the gap") << "all of it" << QString();
    QTest::newRow("no text before the gap") << QString() << "all of it";
    QTest::newRow("a surrogate pair split by the gap")
        << QString(u'a' + face.first(1)) << QString(face.sliced(1) + u'b');
    QTest::newRow("a lone high surrogate before the gap")
        << QString(u'a' + face.first(1)) << "b";
    QTest::newRow("a lone low surrogate after the gap") << "a" << QString(face.sliced(1) + u'b');
    // Encoded a chunk at a time: a pair across a chunk's edge stays whole.
    const qsizetype edge = TextSnapshot::Utf8Chunks::chunkUnits;
    // The first pair occupies units edge - 1 and edge: with an edge of 4 it would follow three x's
    // and have one half on each side. The second lies at margin + edge - 1 within the text after
    // the gap.
    QTest::newRow("a surrogate pair across a chunk's edge")
        << QString(QString(edge - 1, u'x') + face + QString(TextSnapshot::margin + edge, u'y'))
        << QString(QString(TextSnapshot::margin + edge - 1, u'z') + face + u'!');
}

void TestEditableText::snapshotsEncodeAsTheirText()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    const QString gap(5, u'#');
    // Building the snapshot directly puts the gap exactly where the row wants it. For "plain" the
    // gap is units 15 to 20 and the size 15 + 8 = 23; a # that leaked through would spoil the
    // encoded text.
    const TextSnapshot snapshot(before + gap + after, before.size(), before.size() + gap.size());
    QCOMPARE(snapshot.size(), before.size() + after.size());
    // QString's encoding of the joined text also decides what a lone surrogate becomes.
    QCOMPARE(snapshot.toUtf8(), QString(before + after).toUtf8());
}

void TestEditableText::rangesOutsideTheTextChangeNothing_data()
{
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<qsizetype>("length");

    QTest::newRow("negative position") << qsizetype(-1) << qsizetype(0);
    QTest::newRow("negative length") << qsizetype(1) << qsizetype(-1);
    // The text is six units by then, so 6 would still be a valid place to append and 7 is the
    // first that is not. Likewise 4 + 3 = 7 ends one unit too far.
    QTest::newRow("past the end") << qsizetype(7) << qsizetype(0);
    QTest::newRow("running past the end") << qsizetype(4) << qsizetype(3);
}

void TestEditableText::rangesOutsideTheTextChangeNothing()
{
    QFETCH(qsizetype, position);
    QFETCH(qsizetype, length);

    EditableText text(QStringLiteral("hello"));
    // This edit opens the gap first, so the limits are tried on a text in the middle of being
    // edited.
    text.replace(1, 0, QStringLiteral("!"));
    QVERIFY(!text.replace(position, length, QStringLiteral("x")));
    QCOMPARE(text.toString(), QStringLiteral("h!ello"));
}

void TestEditableText::readOutTextsStayAsTheyWere()
{
    EditableText text(QStringLiteral("first"));
    const QString loaded = text.toString();
    text.replace(5, 0, QStringLiteral(" edit"));
    const QString edited = text.toString();
    // A string handed out earlier must not share units that this deletion moves or overwrites.
    text.replace(0, 5, QString());
    QCOMPARE(loaded, QStringLiteral("first"));
    QCOMPARE(edited, QStringLiteral("first edit"));
    QCOMPARE(text.toString(), QStringLiteral(" edit"));
}

void TestEditableText::takesItsOwnTextAsReplacement()
{
    EditableText text(QStringLiteral("echo"));
    // The replacement comes from the text being edited, so it must survive the text rearranging
    // its own units.
    QVERIFY(text.replace(4, 0, text.toString()));
    QCOMPARE(text.toString(), QStringLiteral("echoecho"));
    QVERIFY(text.replace(0, 8, QString(text.toString()).left(2)));
    QCOMPARE(text.toString(), QStringLiteral("ec"));
}

void TestEditableText::blankAcrossTheGap_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<qsizetype>("gapAt");
    QTest::addColumn<bool>("blank");

    QTest::newRow("empty") << QString() << qsizetype(0) << true;
    // The gap at 2 leaves a space and a line feed before it and a tab and a space after it; both
    // sides must be looked at.
    QTest::newRow("spaces on both sides") << QStringLiteral(" \n\t ") << qsizetype(2) << true;
    QTest::newRow("text before the gap") << QStringLiteral(" a  ") << qsizetype(3) << false;
    QTest::newRow("text after the gap") << QStringLiteral("   a") << qsizetype(1) << false;
}

void TestEditableText::blankAcrossTheGap()
{
    QFETCH(QString, start);
    QFETCH(qsizetype, gapAt);
    QFETCH(bool, blank);

    // Typing a space and taking it back leaves the gap at gapAt.
    EditableText text(start);
    text.replace(gapAt, 0, QStringLiteral(" "));
    text.replace(gapAt, 1, QString());
    // Asked before toString(), which would close the gap the row has just placed.
    QCOMPARE(text.isBlank(), blank);
    QCOMPARE(text.toString(), start);
}

QTEST_GUILESS_MAIN(TestEditableText)
#include "tst_editabletext.moc"
