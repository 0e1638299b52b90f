/*
 * Runs a search over notes typed into a real tab store and checks what reaches the editor: the tab
 * shown, the caret and the painted hits. A test fills the tabs, opens the search model and sets a
 * query. The runner, built on the same models, carries the current hit over to the editor that its
 * provider returns. Model state and highlights are checked directly, while caret moves are mostly
 * polled for, because a jump may land only after the event loop has run.
 */
#include "support/notewindowfixture.h"
#include "views/contentview.h"
#include "views/editor/noteeditor.h"
#include "views/find/searchrunner.h"

#include <QPlainTextEdit>
#include <QtTest>

// The search run over real notes and shown in the real note editor.
class TestSearchRunner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void typingAQueryStartsAtTheCaretAndJumps();
    void aQueryFoundOnlyInAnotherTabShowsThatTab();
    void steppingCrossesTabsAndWraps_data();
    void steppingCrossesTabsAndWraps();
    void emptyingTheQueryRemovesEveryHighlight();
    void editingTheNoteSearchesAgainWithoutJumping();
    void closingSelectsTheCurrentHit();
    void aHitInAClosedTabIsNotJumpedTo();
    void openingTheArchiveClosesTheSearch();
    void openingTheSearchClosesTheArchive();
    void highlightsStayOutOfTheDocument();
    void aPanelComingBackOnScreenShowsTheHits();

private:
    // One highlight as plain numbers, so that a whole list can be compared in a single check. The
    // location counts characters from the start of the shown note, and hits in other tabs do not
    // appear.
    struct Painted {
        qint64 location;
        qint64 length;
        bool current;
        friend bool operator==(const Painted &, const Painted &) = default;
    };
    [[nodiscard]] QList<Painted> painted() const;
    [[nodiscard]] NoteEditor *editor() const { return m_view->editor(); }
    // Looks the id up at the time of the call. Once a tab has been closed, the same index can mean
    // another tab, so a test that closes one must take its id first.
    [[nodiscard]] QUuid tab(int index) const { return m_models->store.tabIDs().at(index); }
    void placeCaret(int position);
    // Gives the tabs these texts, first tab first, and shows the first.
    void setTexts(const QStringList &texts);

    // The three are declared in the order they depend on each other: the view is built on the
    // models, and the runner reaches the editor through the view.
    std::unique_ptr<NoteWindowFixture> m_models;
    std::unique_ptr<ContentView> m_view;
    std::unique_ptr<SearchRunner> m_runner;
};

// Qt Test calls this before each test function and each data row, so no text, query or caret
// carries over from one case to the next.
void TestSearchRunner::init()
{
    m_models = std::make_unique<NoteWindowFixture>();
    m_view = std::make_unique<ContentView>(
        m_models->models(), m_models->documents, Presentation::Detached);
    m_view->resize(390, 440);
    m_view->show();
    // Caret rectangles, focus and visibility mean something only once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_runner = std::make_unique<SearchRunner>(m_models->models());
    // The lambda reads m_view anew at each call, so the runner must not outlive this object or ask
    // for the editor after the view is gone.
    m_runner->setEditorProvider([this] { return m_view->editor(); });
}

void TestSearchRunner::cleanup()
{
    // Taken down in reverse order of building: the runner's provider dereferences m_view, and the
    // view was built on the models.
    m_runner.reset();
    m_view.reset();
    m_models.reset();
}

QList<TestSearchRunner::Painted> TestSearchRunner::painted() const
{
    QList<Painted> result;
    for (const QTextEdit::ExtraSelection &selection : editor()->extraSelections()) {
        const QTextCursor &cursor = selection.cursor;
        // The background colour is the only thing that marks the current hit, so it is what tells
        // it from the others here.
        result.append({ cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(),
            selection.format.background().color() == FindHighlights::currentColour() });
    }
    return result;
}

void TestSearchRunner::setTexts(const QStringList &texts)
{
    // setActiveText() writes to the active tab, so each tab has to be selected before it gets its
    // text. There must be at least as many tabs as texts.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        m_models->store.selectTab(i);
        m_models->store.setActiveText(texts.at(i));
    }
    m_models->store.selectTab(0);
}

void TestSearchRunner::placeCaret(int position)
{
    // textCursor() returns a copy, so moving it changes nothing until it is handed back with
    // setTextCursor().
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(position);
    editor()->setTextCursor(cursor);
}

void TestSearchRunner::typingAQueryStartsAtTheCaretAndJumps()
{
    setTexts({ QStringLiteral("alpha beta alpha gamma alpha") });
    // The hits start at 0, 11 and 23. From caret 3 the first one ahead is at 11, which is index 1;
    // the hit at 0 is already behind the caret. The upper-case query also shows that case is
    // ignored.
    placeCaret(3);
    m_models->search.open();
    m_models->search.setQuery(QStringLiteral("ALPHA"));
    QCOMPARE(m_models->search.currentIndex(), 1);
    QTRY_COMPARE(editor()->textCursor().position(), 11);
    QVERIFY(!editor()->textCursor().hasSelection());
    QCOMPARE(painted(), (QList<Painted> { { 0, 5, false }, { 11, 5, true }, { 23, 5, false } }));
}

void TestSearchRunner::aQueryFoundOnlyInAnotherTabShowsThatTab()
{
    // 400 lines are far more than the 440 pixel high view can show, so the hit at the end comes
    // into sight only if the jump scrolls.
    QString longNote;
    for (int line = 0; line < 400; ++line) {
        longNote += QStringLiteral("line %1\n").arg(line);
    }
    longNote += QStringLiteral("the needle");
    setTexts({ QStringLiteral("hay"), QStringLiteral("more hay"), longNote });
    m_models->search.open();
    m_models->search.setQuery(QStringLiteral("needle"));
    QCOMPARE(m_models->store.activeTabID(), tab(2));
    // The note ends with the six letters of "needle", so the hit starts six characters before its
    // end.
    const int hitAt = int(longNote.size() - 6);
    QTRY_COMPARE(editor()->textCursor().position(), hitAt);
    QCOMPARE(editor()->toPlainText(), longNote);
    const QRect caret = editor()->cursorRect();
    QVERIFY(editor()->viewport()->rect().contains(caret));
    QCOMPARE(painted(), (QList<Painted> { { hitAt, 6, true } }));
}

// Hits are numbered through all tabs in order: 0 and 1 in tab 0, 2 in tab 1, 3 in tab 3. Stepping
// back from 2 therefore gives 1, at location 7 of tab 0, and stepping on from 3 gives 0 again.
void TestSearchRunner::steppingCrossesTabsAndWraps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("tabIndex");
    QTest::addColumn<int>("location");
    // Hits: tab 0 at 0 and 7, tab 1 at 4, tab 3 at 0.
    QTest::newRow("next on a tab's last hit") << 1 << +1 << 1 << 4;
    QTest::newRow("next skips a tab without hits") << 2 << +1 << 3 << 0;
    QTest::newRow("next on the very last wraps") << 3 << +1 << 0 << 0;
    QTest::newRow("previous on the first wraps") << 0 << -1 << 3 << 0;
    QTest::newRow("previous into the tab before") << 2 << -1 << 0 << 7;
}

void TestSearchRunner::steppingCrossesTabsAndWraps()
{
    QFETCH(int, from);
    QFETCH(int, step);
    QFETCH(int, tabIndex);
    QFETCH(int, location);
    setTexts({ QStringLiteral("cat in cat"), QStringLiteral("the cat"), QStringLiteral("dog"),
        QStringLiteral("cat") });
    m_models->search.open();
    m_models->search.setQuery(QStringLiteral("cat"));
    // Sets the starting hit outright, so the row does not depend on which hit the query itself
    // made current.
    m_models->search.setCurrentIndex(from);
    m_models->search.advance(step);
    QCOMPARE(m_models->store.activeTabID(), tab(tabIndex));
    QTRY_COMPARE(editor()->textCursor().position(), location);
    const QList<Painted> hits = painted();
    // However many hits the shown tab has, exactly one may wear the current colour; a mark left
    // from before the step would make it two.
    QCOMPARE(
        std::count_if(hits.cbegin(), hits.cend(), [](const Painted &p) { return p.current; }), 1);
}

void TestSearchRunner::emptyingTheQueryRemovesEveryHighlight()
{
    setTexts({ QStringLiteral("one two one") });
    m_models->search.open();
    m_models->search.setQuery(QStringLiteral("one"));
    // Checked without waiting: the highlights are in place when setQuery() returns.
    QCOMPARE(painted().size(), 2);
    m_models->search.setQuery(QString());
    QVERIFY(painted().isEmpty());
    QVERIFY(m_models->search.matches().isEmpty());
}

void TestSearchRunner::editingTheNoteSearchesAgainWithoutJumping()
{
    setTexts({ QStringLiteral("ab ab ab") });
    m_models->search.open();
    m_models->search.setQuery(QStringLiteral("ab"));
    m_models->search.setCurrentIndex(2);
    // Created after setCurrentIndex(), so a jump asked for by that call is not counted.
    QSignalSpy jumps(&m_models->search, &SearchModel::jumpRequested);
    // Typing over the last hit leaves two: the index is clamped and the caret stays put.
    editor()->setFocus();
    // The hits are at 0, 3 and 6, and caret 7 is between the letters of the last one. The typed x
    // breaks it into "axb", so index 2 falls back to 1 and the caret moves on to 8 by typing
    // alone.
    placeCaret(7);
    QTest::keyClick(editor(), Qt::Key_X);
    QCOMPARE(m_models->store.activeText(), QStringLiteral("ab ab axb"));
    QCOMPARE(m_models->search.matches().size(), 2);
    QCOMPARE(m_models->search.currentIndex(), 1);
    QCOMPARE(jumps.count(), 0);
    QCOMPARE(editor()->textCursor().position(), 8);
    QCOMPARE(painted(), (QList<Painted> { { 0, 2, false }, { 3, 2, true } }));
}

void TestSearchRunner::closingSelectsTheCurrentHit()
{
    setTexts({ QStringLiteral("red green red") });
    m_models->search.open();
    m_models->search.setQuery(QStringLiteral("red"));
    m_models->search.advance(+1);
    QTRY_COMPARE(editor()->textCursor().position(), 10);
    // During the search the jump leaves a bare caret at 10. Closing turns the hit into a selection
    // from 10 to 13, so the user can type over it or copy it.
    m_runner->closeSearch();
    QVERIFY(!m_models->search.isActive());
    QVERIFY(painted().isEmpty());
    QCOMPARE(editor()->textCursor().selectionStart(), 10);
    QCOMPARE(editor()->textCursor().selectedText(), QStringLiteral("red"));
    QTRY_VERIFY(editor()->hasFocus());
}

void TestSearchRunner::aHitInAClosedTabIsNotJumpedTo()
{
    setTexts({ QStringLiteral("here"), QStringLiteral("there") });
    m_models->search.open();
    m_models->search.setQuery(QStringLiteral("ther"));
    QCOMPARE(m_models->store.activeTabID(), tab(1));
    const QUuid closed = tab(1);
    m_models->store.selectTab(0);
    // The hit's tab goes; the search runs again and has nothing left to jump to.
    m_models->store.close(closed);
    // Position 2 is a marker that no hit occupies: any jump would move the caret away from it.
    placeCaret(2);
    m_runner->jumpToCurrentMatch();
    // Gives a jump that was only queued the chance to run, otherwise the checks below could pass
    // too early.
    QCoreApplication::processEvents();
    QCOMPARE(m_models->store.activeTabID(), tab(0));
    QCOMPARE(editor()->textCursor().position(), 2);
    QVERIFY(m_models->search.matches().isEmpty());
}

void TestSearchRunner::openingTheArchiveClosesTheSearch()
{
    setTexts({ QStringLiteral("word") });
    m_models->search.open();
    m_models->search.setQuery(QStringLiteral("word"));
    m_models->archive.setOpen(true);
    QVERIFY(!m_models->search.isActive());
    QVERIFY(painted().isEmpty());
    // Ending the search does not pull the editor back over the archive that is opening.
    QVERIFY(m_models->archive.isOpen());
    QVERIFY(!editor()->isVisible());
    m_models->archive.setOpen(false);
    QVERIFY(editor()->isVisible());
}

// Otherwise the hits would be stepped through in a note nobody can see.
void TestSearchRunner::openingTheSearchClosesTheArchive()
{
    m_models->archive.setOpen(true);
    m_models->search.open();
    QVERIFY(!m_models->archive.isOpen());
    QVERIFY(m_models->search.isActive());
    QVERIFY(m_view->editor()->isVisible());
}

void TestSearchRunner::highlightsStayOutOfTheDocument()
{
    setTexts({ QStringLiteral("undo me") });
    // Filling the tab may itself leave undo steps or a modified flag. Both are cleared, so
    // whatever shows up below comes from the search.
    editor()->document()->clearUndoRedoStacks();
    editor()->document()->setModified(false);
    m_models->search.open();
    m_models->search.setQuery(QStringLiteral("me"));
    QCOMPARE(painted().size(), 1);
    QVERIFY(!editor()->document()->isModified());
    QVERIFY(!editor()->document()->isUndoAvailable());
    QCOMPARE(m_models->store.activeText(), QStringLiteral("undo me"));
}

void TestSearchRunner::aPanelComingBackOnScreenShowsTheHits()
{
    m_runner->repaintWhenShown(m_view.get());
    setTexts({ QStringLiteral("seen and seen again") });
    m_models->search.open();
    m_models->search.setQuery(QStringLiteral("seen"));
    QTRY_COMPARE(painted().size(), 2);
    // Runs whatever the first painting left queued, so that the hits seen at the end come from
    // showing the panel again.
    QCoreApplication::processEvents();
    // A hidden editor lets go of its document and its highlights.
    m_view->hide();
    m_view->show();
    // The hits are still missing right after show(); they return once the event loop runs, hence
    // the polling below.
    QVERIFY(painted().isEmpty());
    QTRY_COMPARE(painted().size(), 2);
}

QTEST_MAIN(TestSearchRunner)
#include "tst_searchrunner.moc"
