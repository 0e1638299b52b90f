/*
 * Drives ContentView against a note fixture in both directions: keys and button clicks must reach
 * the store's active text, and changes made in the store must show in the editor. init() builds
 * fresh models before each test function and data row, makeView() puts a view over them, and
 * cleanup() drops them afterwards. Views are locals of their test, so they are destroyed before
 * the models they were given. Two views made in one test share those models, which lets an edit in
 * one show in the other.
 */
#include "support/notewindowfixture.h"
#include "views/archive/archiveview.h"
#include "views/bottombar/bottombarview.h"
#include "views/bottombar/verbpill.h"
#include "views/contentview.h"
#include "views/editor/noteeditor.h"
#include "views/paperpicker/paperpickerview.h"

#include <QClipboard>

#include <QScrollBar>
#include <QtTest>

class TestContentView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void typingWritesTheActiveNote();
    void editInOnePresentationShowsInTheOther();
    void switchingTabsShowsThatNote();
    void textSizeFollowsTheTab();
    void focusRequestFocusesTheEditor();
    void aNewTabClosesTheArchive();
    void partsMadeAtFirstUseTakeTheirPlace();
    void caretAtStart();
    void transformButtonsRewriteAndUndoInOneStep_data();
    void transformButtonsRewriteAndUndoInOneStep();
    void copyTakesTheSelectionElseTheNote();
    void textKeepsItsInsetAtBothEnds_data();
    void textKeepsItsInsetAtBothEnds();
    void stripAndBarShareOneShade();

private:
    [[nodiscard]] std::unique_ptr<ContentView> makeView(Presentation presentation);

    std::unique_ptr<NoteWindowFixture> m_models;
    // Borrowed from m_models, so it is valid only between init() and cleanup().
    TabsStore *m_store = nullptr;
};

void TestContentView::init()
{
    m_models = std::make_unique<NoteWindowFixture>();
    m_store = &m_models->store;
}

void TestContentView::cleanup() { m_models.reset(); }

std::unique_ptr<ContentView> TestContentView::makeView(Presentation presentation)
{
    return std::make_unique<ContentView>(m_models->models(), m_models->documents, presentation);
}

void TestContentView::typingWritesTheActiveNote()
{
    const auto view = makeView(Presentation::Popover);
    view->show();
    // hasFocus() can be true only in the active window, so activation has to come first; focus may
    // follow a few events later, hence the retry.
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    QTRY_VERIFY(view->editor()->hasFocus());
    QTest::keyClicks(view->editor(), QStringLiteral("milk, eggs"));
    QCOMPARE(m_store->activeText(), QStringLiteral("milk, eggs"));
}

void TestContentView::editInOnePresentationShowsInTheOther()
{
    const auto popover = makeView(Presentation::Popover);
    const auto detached = makeView(Presentation::Detached);
    popover->show();
    detached->show();
    // Key clicks are sent straight to the given widget, so the popover gets its text without being
    // the active window.
    QVERIFY(QTest::qWaitForWindowExposed(detached.get()));
    QTest::keyClicks(popover->editor(), QStringLiteral("shared"));
    QCOMPARE(detached->editor()->toPlainText(), QStringLiteral("shared"));

    // A hidden view catches up when it is shown again.
    detached->hide();
    QTest::keyClicks(popover->editor(), QStringLiteral(" note"));
    detached->show();
    // No wait stands between show() and this check, so the view must have caught up by the time
    // show() returns.
    QCOMPARE(detached->editor()->toPlainText(), QStringLiteral("shared note"));
}

void TestContentView::switchingTabsShowsThatNote()
{
    const auto view = makeView(Presentation::Detached);
    view->show();
    m_store->setActiveText(QStringLiteral("first"));
    QCOMPARE(view->editor()->toPlainText(), QStringLiteral("first"));
    m_store->selectTab(1);
    QCOMPARE(view->editor()->toPlainText(), QString());
    m_store->setActiveText(QStringLiteral("second"));
    m_store->selectTab(0);
    QCOMPARE(view->editor()->toPlainText(), QStringLiteral("first"));
}

void TestContentView::textSizeFollowsTheTab()
{
    const auto view = makeView(Presentation::Popover);
    view->show();
    // pixelSize() is -1 for a font sized in points, so the editor has to size its font in pixels.
    // The step of 3 belongs to the first tab alone.
    QCOMPARE(view->editor()->font().pixelSize(), 15);
    m_store->adjustActiveTextSize(+3);
    QCOMPARE(view->editor()->font().pixelSize(), 18);
    m_store->selectTab(1);
    QCOMPARE(view->editor()->font().pixelSize(), 15);
}

void TestContentView::focusRequestFocusesTheEditor()
{
    const auto view = makeView(Presentation::Popover);
    view->show();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    // The editor may have taken the focus when it was shown, and then the request below would
    // prove nothing.
    view->editor()->clearFocus();
    QVERIFY(!view->editor()->hasFocus());
    m_store->requestEditorFocus();
    QVERIFY(view->editor()->hasFocus());
}

// A new tab asks for the editor; with the archive in its place, typing would land nowhere.
void TestContentView::aNewTabClosesTheArchive()
{
    const auto view = makeView(Presentation::Detached);
    view->show();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    m_models->archive.setOpen(true);
    QVERIFY(!view->editor()->isVisible());
    m_store->newTab();
    QVERIFY(!m_models->archive.isOpen());
    QVERIFY(view->editor()->isVisible());
    QTRY_VERIFY(view->editor()->hasFocus());
    QTest::keyClicks(view->editor(), QStringLiteral("typed"));
    QCOMPARE(m_store->activeText(), QStringLiteral("typed"));
}

// The archive and the paper card are made when first asked for: the archive takes the editor's
// place, and the open card stays above the rows made after it.
void TestContentView::partsMadeAtFirstUseTakeTheirPlace()
{
    const auto view = makeView(Presentation::Detached);
    view->resize(390, 440);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QVERIFY(!view->findChild<ArchiveView *>());
    QVERIFY(!view->findChild<PaperPickerView *>());

    view->bottomBar()->button(BarButton::Paper)->click();
    PaperPickerView *picker = view->paperPicker();
    QVERIFY(picker->isShown());
    const QPoint onCard = picker->cardFrame().center();
    // childAt() gives the topmost visible child at a point, so it must answer with the picker now
    // and again once the archive has been made. An archive stacked above the card would be
    // returned instead.
    QCOMPARE(view->childAt(onCard), picker);

    m_models->archive.setOpen(true);
    const auto *archive = view->findChild<ArchiveView *>();
    QVERIFY(archive && archive->isVisible());
    QVERIFY(!view->editor()->isVisible());
    // A hidden widget keeps its last geometry, so the editor's rectangle still tells where the
    // archive has to be.
    QVERIFY(archive->geometry().intersects(view->editor()->geometry()));
    QCOMPARE(view->childAt(onCard), picker);

    m_models->archive.setOpen(false);
    QVERIFY(!archive->isVisible());
    QVERIFY(view->editor()->isVisible());
}

void TestContentView::caretAtStart()
{
    const auto view = makeView(Presentation::Popover);
    m_store->setActiveText(QStringLiteral("abc"));
    view->show();
    QVERIFY(view->editor()->isCaretAtStart());
    QTextCursor cursor = view->editor()->textCursor();
    // KeepAnchor leaves the anchor at 0, so this selects "ab". textCursor() returns a copy, which
    // counts only once it is set back.
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    view->editor()->setTextCursor(cursor);
    // A selection starting at 0 is not the caret at the start.
    QVERIFY(!view->editor()->isCaretAtStart());
    // Without KeepAnchor the anchor moves along, which drops the selection and leaves the caret at
    // 3, away from the start.
    cursor.movePosition(QTextCursor::End);
    view->editor()->setTextCursor(cursor);
    view->editor()->focusAtStart();
    QVERIFY(view->editor()->isCaretAtStart());
}

// from is the anchor and to the caret before the click; when they are equal nothing is selected
// and the verb takes the whole note. The note has 18 characters, with the line break at 13.
void TestContentView::transformButtonsRewriteAndUndoInOneStep_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");
    const auto row = [](const char *name, BarButton button, int from, int to, const char *after,
                         int start, int end) {
        QTest::newRow(name) << int(button) << from << to << QString::fromUtf8(after) << start
                            << end;
    };
    // Positions 4 to 10 hold "straße". Upper case turns ß into SS, so six characters become seven
    // and the selection must end at 11 to cover the whole result.
    row("upper case of a selection grows", BarButton::UpperCase, 4, 10, "the STRASSE is\nlong", 4,
        11);
    // The caret at 3 lies ahead of the ß, so the extra character behind it must not shift the
    // caret.
    row("upper case of the whole note keeps the caret", BarButton::UpperCase, 3, 3,
        "THE STRASSE IS\nLONG", 3, 3);
    row("sentence case, each line a start", BarButton::SentenceCase, 0, 0, "The straße is\nLong", 0,
        0);
    // The word is in lower case already, so the text must stay equal and the undo must not reach
    // back past it.
    row("lower case of a selection", BarButton::LowerCase, 0, 3, "the straße is\nlong", 0, 3);
    // One space replaces the break, so the length stays 18 and the caret is still at the end.
    row("remove breaks", BarButton::RemoveLineBreaks, 18, 18, "the straße is long", 18, 18);
}

// Each verb rewrites the selection, else the whole note, and one undo takes the note back.
void TestContentView::transformButtonsRewriteAndUndoInOneStep()
{
    QFETCH(int, button);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, after);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);
    const QString before = QStringLiteral("the straße is\nlong");
    m_store->setActiveText(before);
    const auto view = makeView(Presentation::Detached);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QTextCursor cursor = view->editor()->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    view->editor()->setTextCursor(cursor);

    view->bottomBar()->button(BarButton(button))->click();
    QCOMPARE(m_store->activeText(), after);
    QCOMPARE(view->editor()->textCursor().selectionStart(), selectionStart);
    QCOMPARE(view->editor()->textCursor().selectionEnd(), selectionEnd);
    QTest::keyClick(view->editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_store->activeText(), before);
}

void TestContentView::copyTakesTheSelectionElseTheNote()
{
    m_store->setActiveText(QStringLiteral("milk, eggs"));
    const auto view = makeView(Presentation::Popover);
    view->show();
    view->bottomBar()->button(BarButton::Copy)->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("milk, eggs"));
    QTextCursor cursor = view->editor()->textCursor();
    cursor.setPosition(6);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    view->editor()->setTextCursor(cursor);
    view->bottomBar()->button(BarButton::Copy)->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("eggs"));
}

void TestContentView::textKeepsItsInsetAtBothEnds_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("textSize");
    QTest::addColumn<QString>("line");
    const QString wrapping = QStringLiteral("of a long note with words enough to wrap at the edge");
    // Heights a line apart and between, so the end does not fall on a whole line by chance.
    for (const int height : { 460, 467, 473, 480 }) {
        for (const int textSize : { 13, 20 }) {
            QTest::addRow("%d px high, %d pt", height, textSize) << height << textSize << QString();
        }
        QTest::addRow("%d px high, wrapped lines", height) << height << 13 << wrapping;
    }
}

// Scrolled to the end by the bar or by the caret, the inset below the last line is in view (to a
// pixel of rounding); the editor scrolls by lines, so up to a line more is left when the height
// has no room for one more.
void TestContentView::textKeepsItsInsetAtBothEnds()
{
    QFETCH(int, height);
    QFETCH(int, textSize);
    QFETCH(QString, line);
    const auto view = makeView(Presentation::Detached);
    view->resize(390, height);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    NoteEditor *editor = view->editor();
    QFont font = editor->font();
    font.setPointSize(textSize);
    editor->setFont(font);
    QStringList lines;
    for (int number = 1; number <= 300; ++number) {
        lines << QStringLiteral("line %1 %2").arg(number).arg(line);
    }
    m_store->setActiveText(lines.join(QLatin1Char('\n')));
    editor->moveCursor(QTextCursor::Start);
    const int inset = 20;
    const int lineSpacing = QFontMetrics(font).lineSpacing();
    QScrollBar *bar = editor->verticalScrollBar();
    // QRect::bottom() is the last row inside the rectangle, hence the 1: with a viewport 400 high
    // and the caret's bottom at 379, the gap is 20.
    const auto gapBelowCaret
        = [editor] { return editor->viewport()->height() - 1 - editor->cursorRect().bottom(); };
    QTRY_COMPARE(editor->cursorRect().top(), inset);

    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::End);
    editor->setTextCursor(cursor);
    // The gap is measured from the caret, so the caret goes to the last line before the bar is
    // moved to its end.
    bar->setValue(bar->maximum());
    // With a line spacing of 17, for example, gaps from 19 to 36 pass.
    QTRY_VERIFY2(gapBelowCaret() >= inset - 1 && gapBelowCaret() < inset + lineSpacing,
        qPrintable(QStringLiteral("by the bar: %1").arg(gapBelowCaret())));

    // Starting again from the top makes Ctrl+End scroll the whole way; otherwise the view would
    // already be at the end.
    bar->setValue(0);
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    QTRY_VERIFY2(gapBelowCaret() >= inset - 1 && gapBelowCaret() < inset + lineSpacing,
        qPrintable(QStringLiteral("by the caret: %1").arg(gapBelowCaret())));
    QCOMPARE(bar->value(), bar->maximum());
}

// Both rows lay the opaque text colour at 5.5 % over the paper, also under the light look's
// palette, whose text colour holds the primary 85 % already.
void TestContentView::stripAndBarShareOneShade()
{
    const auto view = makeView(Presentation::Popover);
    QPalette palette = view->palette();
    // 217 of 255 is the 85 %. Multiplied into the 5.5 % it would give about 4.7 % and a red of
    // 243, outside the tolerance below.
    palette.setColor(QPalette::Text, QColor(0, 0, 0, 217));
    view->setPalette(palette);
    view->resize(390, 440);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    const QImage image = view->grab().toImage();
    // The strip's filler, right of the plus button, and the bar's margin before the copy button.
    const QColor strip = image.pixelColor(380, 20);
    const QColor bar = image.pixelColor(3, 420);
    // The base paper (255, 252, 246) under black at 5.5 %.
    const QColor expected(241, 238, 232);
    // Each channel is the paper times 0.945: 255 gives 241, 252 gives 238 and 246 gives 232. One
    // step either way allows for rounding in the blend.
    for (const QColor &shade : { strip, bar }) {
        QVERIFY2(qAbs(shade.red() - expected.red()) <= 1
                && qAbs(shade.green() - expected.green()) <= 1
                && qAbs(shade.blue() - expected.blue()) <= 1,
            qPrintable(shade.name()));
    }
}

// Widgets need the application object that QTEST_MAIN creates. The class is declared in this
// source, so its moc output is included below.
QTEST_MAIN(TestContentView)
#include "tst_contentview.moc"
