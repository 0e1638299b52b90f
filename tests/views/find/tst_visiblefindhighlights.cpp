/*
 * Gives the editor a list of highlights directly, without a search, and reads back which of them
 * it turned into extra selections. A note of 2000 lines shows that the set is limited to the
 * visible part and changes with the scroll bar. A second test changes the tab and expects the old
 * note's highlights to be gone.
 */
#include "support/notewindowfixture.h"
#include "views/editor/noteeditor.h"

#include <QScrollBar>
#include <QtTest>

// A long note's hits are handed to the editor only where they can be seen, and follow scrolling.
class TestVisibleFindHighlights : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyTheHitsInViewAreSelections();
    void aNewDocumentStartsWithoutHighlights();

private:
    [[nodiscard]] static QList<int> selectedStarts(const NoteEditor &editor);
};

// Keeps the editor's own order, which the scrolling test relies on when it takes the first and
// last entries as the topmost and lowest hits.
QList<int> TestVisibleFindHighlights::selectedStarts(const NoteEditor &editor)
{
    QList<int> starts;
    for (const QTextEdit::ExtraSelection &selection : editor.extraSelections()) {
        starts.append(selection.cursor.selectionStart());
    }
    return starts;
}

void TestVisibleFindHighlights::onlyTheHitsInViewAreSelections()
{
    NoteWindowFixture models;
    QString text;
    QList<FindHighlight> hits;
    for (int line = 0; line < 2000; ++line) {
        // The size before appending is where the new line will start: 0 for the first, 14 for the
        // second.
        hits.append({ text.size(), 3, FindHighlights::otherColour() });
        text += QStringLiteral("hit on line %1\n").arg(line);
    }
    models.store.setActiveText(text);
    NoteEditor editor(models.store, models.documents);
    editor.resize(390, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.document()->setModified(false);
    editor.setFindHighlights(hits);

    const QList<int> top = selectedStarts(editor);
    QVERIFY(!top.isEmpty());
    QCOMPARE(top.first(), 0);
    // A loose bound: 300 pixels hold far fewer than 40 lines, while handing over everything would
    // give 2000.
    QVERIFY2(top.size() < 40, "only the lines in view");

    editor.verticalScrollBar()->setValue(editor.verticalScrollBar()->maximum());
    const QList<int> bottom = selectedStarts(editor);
    QVERIFY(!bottom.isEmpty());
    QCOMPARE(bottom.last(), int(hits.last().location));
    QVERIFY(!bottom.contains(0));
    QVERIFY(!editor.document()->isModified());
}

void TestVisibleFindHighlights::aNewDocumentStartsWithoutHighlights()
{
    NoteWindowFixture models;
    models.store.setActiveText(QStringLiteral("first note"));
    NoteEditor editor(models.store, models.documents);
    editor.show();
    editor.setFindHighlights({ { 0, 5, FindHighlights::currentColour() } });
    QCOMPARE(editor.extraSelections().size(), 1);
    // Showing another tab swaps the document, where positions 0 to 5 would mark unrelated text.
    models.store.selectTab(1);
    QVERIFY(editor.extraSelections().isEmpty());
}

QTEST_MAIN(TestVisibleFindHighlights)
#include "tst_visiblefindhighlights.moc"
