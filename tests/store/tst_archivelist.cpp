/*
 * Checks the rules that turn stored notes into the archive's list and give each one a title.
 * Entries are built in memory with fixed identifiers and times and handed to
 * NoteArchive::archiveList(), so neither files nor the clock play a part. The list tests take the
 * rules in turn: which texts are worth listing, then their order and the hiding of copies, then
 * what a listed note carries. The title rules are tested on archiveTitle() directly.
 */
#include "store/notearchive.h"

#include <QtTest>

using NoteArchive::Entry;

class TestArchiveList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filter_data();
    void filter();
    void orderAndDuplicates_data();
    void orderAndDuplicates();
    void entryKeepsFullText();
    void title_data();
    void title();
};

namespace {

// A fixed instant that the tests count back from, not the Unix epoch itself. UTC keeps it
// independent of the local time zone.
const QDateTime epoch = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

// Makes a predictable identifier by padding n with zeros to the last twelve digits, so idOf(7)
// ends in 000000000007. Different small numbers give different identifiers, which lets a test name
// a note by its index.
QUuid idOf(int n)
{
    return QUuid(QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')));
}

}

// A text is listed if, with surrounding blanks trimmed, it has at least 12 characters and a plain
// space among them. "buy oat milk" has 3 + 1 + 3 + 1 + 4 = 12 and is listed; "buy oat mil" has 11
// and is not.
void TestArchiveList::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("listed");
    QTest::newRow("short jotting") << u"milk"_qs << false;
    QTest::newRow("12 letters without a space") << u"abcdefghijkl"_qs << false;
    QTest::newRow("12 characters with spaces") << u"buy oat milk"_qs << true;
    QTest::newRow("11 characters with a space") << u"buy oat mil"_qs << false;
    QTest::newRow("surrounding blanks do not count") << u"  \n buy oat mil \n\n"_qs << false;
    QTest::newRow("trailing space does not count") << u"abcdefghijkl \n"_qs << false;
    QTest::newRow("no-break spaces are no spaces") << u"buy\u00A0oat\u00A0milk"_qs << false;
    QTest::newRow("tabs are no spaces") << u"buy\toat\tmilk"_qs << false;
    QTest::newRow("decomposed accent counts once (12)") << u"cafe\u0301 au lait"_qs << true;
    // Characters are counted as a reader sees them. This text is 3 + 1 + 7 = 11 such characters
    // but 21 UTF-16 units, so counting with size() would list it.
    QTest::newRow("decomposed accents count once (11)")
        << u"e\u0301e\u0301e\u0301 e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"_qs << false;
    // A thumb with its skin tone takes four UTF-16 units but counts once: 9 + 2 = 11 here, and 10
    // + 2 = 12 in the next row.
    QTest::newRow("emoji with modifier counts once (11)")
        << u"\U0001F44D\U0001F3FD"_qs.repeated(9) + u" x"_qs << false;
    QTest::newRow("emoji with modifier counts once (12)")
        << u"\U0001F44D\U0001F3FD"_qs.repeated(10) + u" x"_qs << true;
    // Five letters, four line breaks, one space and one more letter would be 11, as the breaks
    // count once: a to f are 6 letters, plus 4 breaks and 1 space. Counting CR and LF separately
    // would give 15.
    QTest::newRow("CR LF counts once") << u"a\r\nb\r\nc\r\nd\r\ne f"_qs << false;
    QTest::newRow("blank") << u" \n\t\u2028 "_qs << false;
}

void TestArchiveList::filter()
{
    QFETCH(QString, text);
    QFETCH(bool, listed);
    const QList<ArchivedNote> notes
        = NoteArchive::archiveList({ { idOf(1), text, epoch, {}, {} } });
    QCOMPARE(notes.size(), listed ? 1 : 0);
}

void TestArchiveList::orderAndDuplicates_data()
{
    QTest::addColumn<QStringList>("texts");
    // A larger number means an older note, so ages 20 and 10 put the second text first.
    QTest::addColumn<QList<int>>("ages"); // seconds before epoch, per text
    QTest::addColumn<QList<int>>("listed"); // indexes into texts, in list order
    const QString milk = u"buy oat milk"_qs;
    const QString bread = u"bake rye bread"_qs;
    QTest::newRow("newest first") << QStringList { milk, bread } << QList<int> { 20, 10 }
                                  << QList<int> { 1, 0 };
    QTest::newRow("equal times keep their order")
        << QStringList { milk, bread, u"call the plumber"_qs } << QList<int> { 5, 5, 5 }
        << QList<int> { 0, 1, 2 };
    // The copy aged 10 is the newest and stays, bread aged 20 follows, and the milk aged 30 is
    // dropped as an older copy: indexes 2, 1.
    QTest::newRow("older copy hidden")
        << QStringList { milk, bread, milk } << QList<int> { 30, 20, 10 } << QList<int> { 2, 1 };
    QTest::newRow("copies differing in surrounding blank lines")
        << QStringList { u"\n\nbuy oat milk\n"_qs, milk } << QList<int> { 10, 20 }
        << QList<int> { 0 };
    QTest::newRow("equal times: first copy wins")
        << QStringList { milk, u" buy oat milk "_qs } << QList<int> { 0, 0 } << QList<int> { 0 };
    // The same words with a precomposed and a decomposed accent. They differ as strings, so copies
    // have to be compared in a normalized form.
    QTest::newRow("canonically equivalent copies")
        << QStringList { u"caf\u00E9 au lait"_qs, u"cafe\u0301 au lait"_qs }
        << QList<int> { 20, 10 } << QList<int> { 1 };
    QTest::newRow("inner whitespace matters") << QStringList { u"buy oat  milk"_qs, milk }
                                              << QList<int> { 20, 10 } << QList<int> { 1, 0 };
    QTest::newRow("case matters") << QStringList { u"Buy oat milk"_qs, milk }
                                  << QList<int> { 20, 10 } << QList<int> { 1, 0 };
    // The newest "milk" is too short to be listed, and neither it nor the oldest one may affect
    // the note between them.
    QTest::newRow("hidden entries hide nothing") << QStringList { u"milk"_qs, milk, u"milk"_qs }
                                                 << QList<int> { 10, 20, 30 } << QList<int> { 1 };
    QTest::newRow("empty") << QStringList() << QList<int>() << QList<int>();
}

void TestArchiveList::orderAndDuplicates()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, ages);
    QFETCH(QList<int>, listed);
    QList<Entry> entries;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // The index becomes the identifier, so the rows can give the expected list as indexes into
        // texts.
        entries.append({ idOf(int(i)), texts[i], epoch.addSecs(-ages[i]), {}, {} });
    }
    QList<QUuid> expected;
    for (int i : listed) {
        expected.append(idOf(i));
    }
    QList<QUuid> actual;
    for (const ArchivedNote &note : NoteArchive::archiveList(entries)) {
        actual.append(note.id);
    }
    QCOMPARE(actual, expected);
}

void TestArchiveList::entryKeepsFullText()
{
    const QString text = u"\n\n  ## Groceries\nbuy oat milk\n"_qs;
    const QDateTime closed = epoch.addSecs(-60);
    const QList<ArchivedNote> notes
        = NoteArchive::archiveList({ { idOf(7), text, closed, {}, {} } });
    QCOMPARE(notes.size(), 1);
    // The title is derived, but the text keeps its blank lines and heading markup. The extra
    // parentheses stop the macro from splitting the braced value at its commas.
    QCOMPARE(notes[0], (ArchivedNote { idOf(7), u"Groceries"_qs, closed, text, {}, {} }));
}

// The title comes from the first line that is not blank, without its leading mix of hashes and
// spaces. If nothing would be left, the trimmed line itself is used and the search does not move
// on: "  # # " gives "# #", not "next".
void TestArchiveList::title_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("heading markup removed") << u"## Shopping\nmilk"_qs << u"Shopping"_qs;
    QTest::newRow("first non-blank line") << u"   \n\n  #  # Notes"_qs << u"Notes"_qs;
    QTest::newRow("only markup stays whole") << u"###"_qs << u"###"_qs;
    QTest::newRow("markup with spaces stays trimmed") << u"  # # \nnext"_qs << u"# #"_qs;
    // No space is required after the leading hash, and a hash further inside the line stays.
    QTest::newRow("hash inside kept") << u"#1 C# tips"_qs << u"1 C# tips"_qs;
    QTest::newRow("tabs and space separators trimmed")
        << u"\t\u00A0Title\u3000\n"_qs << u"Title"_qs;
    QTest::newRow("empty") << QString() << u"Untitled"_qs;
    QTest::newRow("blank") << u" \n\t\n"_qs << u"Untitled"_qs;
}

void TestArchiveList::title()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QCOMPARE(NoteArchive::archiveTitle(text), title);
}

QTEST_GUILESS_MAIN(TestArchiveList)
#include "tst_archivelist.moc"
