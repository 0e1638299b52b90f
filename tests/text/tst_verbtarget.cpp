/*
 * Tables check the two steps around a command that rewrites text: choosing the range to rewrite
 * and the selection that goes with it, then placing the selection once the replacement is in. A
 * range is a start and a length in UTF-16 units. The second test passes the target from the first
 * step into the second, so a change in how targets are chosen can show up in both tables.
 */
#include "text/texttransforms.h"
#include "text/verbtarget.h"

#include <QtTest>

using Target = std::optional<VerbTarget>;

class TestVerbTarget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with its table by the _data suffix and runs the slot once per row, so
    // the two must be renamed together.
    void verbTarget_data();
    void verbTarget();
    void selectionAfterCommit_data();
    void selectionAfterCommit();
};

void TestVerbTarget::verbTarget_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextRange>("selection");
    QTest::addColumn<Target>("expected");
    const QString note = u"hello world"_qs;
    // The expected value holds the range to rewrite first and the selection second. Here both are
    // "world", at 6 for 5 units.
    QTest::newRow("selection") << note << TextRange { 6, 5 } << Target { { { 6, 5 }, { 6, 5 } } };
    QTest::newRow("caret acts on the whole note")
        << note << TextRange { 4, 0 } << Target { { { 0, 11 }, { 4, 0 } } };
    QTest::newRow("caret at the end")
        << note << TextRange { 11, 0 } << Target { { { 0, 11 }, { 11, 0 } } };
    QTest::newRow("no editor yet") << note << TextRange {} << Target { { { 0, 11 }, { 0, 0 } } };
    QTest::newRow("whole note selected")
        << note << TextRange { 0, 11 } << Target { { { 0, 11 }, { 0, 11 } } };
    // 8 + 4 is 12, one more than the note's 11 units. Such a range is dropped, not clamped: the
    // whole note is the target and the caret goes to 0.
    QTest::newRow("selection past the end")
        << note << TextRange { 8, 4 } << Target { { { 0, 11 }, { 0, 0 } } };
    QTest::newRow("caret past the end")
        << note << TextRange { 12, 0 } << Target { { { 0, 11 }, { 0, 0 } } };
    QTest::newRow("negative selection")
        << note << TextRange { -1, 2 } << Target { { { 0, 11 }, { 0, 0 } } };
    // Without text there is nothing to act on, so the result is an empty optional, whatever the
    // selection says.
    QTest::newRow("empty note") << QString() << TextRange {} << Target {};
    QTest::newRow("empty note, stale selection") << QString() << TextRange { 2, 3 } << Target {};
    QTest::newRow("ranges count UTF-16 units")
        << u"\U0001F600x"_qs << TextRange { 2, 1 } << Target { { { 2, 1 }, { 2, 1 } } };
}

void TestVerbTarget::verbTarget()
{
    QFETCH(QString, text);
    QFETCH(TextRange, selection);
    QFETCH(Target, expected);
    // The leading :: is needed because the test slot of the same name hides the free function.
    QCOMPARE(::verbTarget(text, selection), expected);
}

// The transform's rewrite of its target, then the selection the editor places.
void TestVerbTarget::selectionAfterCommit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextRange>("selection");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<TextRange>("expected");
    QTest::newRow("selection that grows is selected whole")
        << u"la straße"_qs << TextRange { 3, 6 } << TextTransforms::upperCase(u"straße"_qs)
        << TextRange { 3, 7 };
    QTest::newRow("selection that shrinks is selected whole")
        << u"a\nb\nc"_qs << TextRange { 0, 3 } << TextTransforms::removeLineBreaks(u"a\nb"_qs)
        << TextRange { 0, 3 };
    QTest::newRow("caret keeps its offset")
        << u"one two"_qs << TextRange { 4, 0 } << u"ONE TWO"_qs << TextRange { 4, 0 };
    // The caret at 5 lies beyond the 4 units of the new text, so it is clamped to 4.
    QTest::newRow("caret after a shorter text goes to its end")
        << u"a\n\n\nb"_qs << TextRange { 5, 0 } << u"a\n\nb"_qs << TextRange { 4, 0 };
    QTest::newRow("stale selection leaves the caret at the start")
        << u"abc"_qs << TextRange { 2, 5 } << u"ABC"_qs << TextRange { 0, 0 };
    // "aß😀": the caret after the emoji would fall between the halves of the emoji of "ASS😀".
    QTest::newRow("caret never splits a character") << u"a\u00DF\U0001F600"_qs << TextRange { 4, 0 }
                                                    << u"ASS\U0001F600"_qs << TextRange { 3, 0 };
    // Offset 2 lies between the e and its combining accent, so the caret steps back to 1, before
    // the whole letter.
    QTest::newRow("caret never splits an accented letter")
        << u"xe\u0301y"_qs << TextRange { 2, 0 } << u"Xe\u0301y"_qs << TextRange { 1, 0 };
}

void TestVerbTarget::selectionAfterCommit()
{
    QFETCH(QString, text);
    QFETCH(TextRange, selection);
    QFETCH(QString, replacement);
    QFETCH(TextRange, expected);
    const Target verb = ::verbTarget(text, selection);
    // The target is dereferenced next, and a failed check returns first. Rows here therefore need
    // a text that isn't empty.
    QVERIFY(verb);
    QCOMPARE(::selectionAfterCommit(text, *verb, replacement), expected);
}

QTEST_GUILESS_MAIN(TestVerbTarget)
#include "tst_verbtarget.moc"
