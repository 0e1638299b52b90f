#include "store/datadirectory.h"
#include "store/notefile.h"
#include "store/storetestsupport.h"
#include "support/notewindowfixture.h"
#include "views/editor/noteeditor.h"

#include <QClipboard>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>
#include <QtTest>

// Each tab's own document: undo, caret and scroll stay with the tab, in either presentation.
class TestNoteEditor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyEditReachesTheStore_data();
    void everyEditReachesTheStore();
    void undoSurvivesATabSwitch();
    void undoNeverReachesAnotherTab();
    void caretAndScrollComeBackWithTheTab();
    void theOtherPresentationTakesOverTheCaret();
    void aTextFromElsewhereIsOneUndoableEdit();
    void closingTheShownTabLetsGoOfItsDocument();
    void undoingATransformSelectsWhatItRewrote_data();
    void undoingATransformSelectsWhatItRewrote();
    void eachParagraphRunsInTheDirectionOfItsText();
    void aFullNoteTakesNoMoreText();
    void aReadOnlyFolderRefusesTypingAloud();

private:
    [[nodiscard]] std::unique_ptr<NoteEditor> shownEditor();
    void type(NoteEditor *editor, const QString &text);

    std::unique_ptr<NoteWindowFixture> m_models;
    TabsStore *m_store = nullptr;
};

void TestNoteEditor::init()
{
    m_models = std::make_unique<NoteWindowFixture>();
    m_store = &m_models->store;
}

void TestNoteEditor::cleanup() { m_models.reset(); }

std::unique_ptr<NoteEditor> TestNoteEditor::shownEditor()
{
    auto editor = std::make_unique<NoteEditor>(*m_store, m_models->documents);
    editor->resize(390, 300);
    editor->show();
    return editor;
}

void TestNoteEditor::type(NoteEditor *editor, const QString &text)
{
    QTest::keyClicks(editor, text);
}

void TestNoteEditor::everyEditReachesTheStore_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("a letter in the middle") << "one two" << 3 << 3 << "!";
    QTest::newRow("a line break") << "one two" << 3 << 3 << "\n";
    QTest::newRow("lines pasted over a selection") << "a\nb\nc" << 1 << 4 << "x\ny\n\nz";
    QTest::newRow("everything removed") << "a\nb\nc" << 0 << 5 << "";
    QTest::newRow("at the very end") << "end" << 3 << 3 << "\n";
    QTest::newRow("into an empty note") << "" << 0 << 0 << "first\nsecond";
    QTest::newRow("a surrogate pair") << "ab" << 1 << 1 << "\U0001F600";
}

// The editor hands the store each change alone; undo and redo included, the two always agree.
void TestNoteEditor::everyEditReachesTheStore()
{
    QFETCH(QString, before);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, inserted);
    m_store->setActiveText(before);
    const auto editor = shownEditor();
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.insertText(inserted);
    QCOMPARE(m_store->activeText(), editor->toPlainText());
    QCOMPARE(m_store->activeText(), QString(before).replace(from, to - from, inserted));
    editor->undo();
    QCOMPARE(m_store->activeText(), before);
    editor->redo();
    QCOMPARE(m_store->activeText(), editor->toPlainText());
}

void TestNoteEditor::undoSurvivesATabSwitch()
{
    const auto editor = shownEditor();
    type(editor.get(), QStringLiteral("first"));
    m_store->selectTab(1);
    type(editor.get(), QStringLiteral("second"));
    m_store->selectTab(0);
    QCOMPARE(editor->toPlainText(), QStringLiteral("first"));
    editor->undo();
    QCOMPARE(m_store->activeText(), QString());
    QCOMPARE(m_store->text(m_store->tabIDs().at(1)), QStringLiteral("second"));
}

void TestNoteEditor::undoNeverReachesAnotherTab()
{
    const auto editor = shownEditor();
    type(editor.get(), QStringLiteral("kept"));
    m_store->selectTab(1);
    QVERIFY(!editor->document()->isUndoAvailable());
    QTest::keyClick(editor.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_store->text(m_store->tabIDs().at(0)), QStringLiteral("kept"));
    QCOMPARE(m_store->activeText(), QString());
}

void TestNoteEditor::caretAndScrollComeBackWithTheTab()
{
    QStringList lines;
    for (int number = 1; number <= 200; ++number) {
        lines << QStringLiteral("line %1").arg(number);
    }
    m_store->setActiveText(lines.join(QLatin1Char('\n')));
    const auto editor = shownEditor();
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(500);
    cursor.setPosition(520, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    editor->verticalScrollBar()->setValue(60);

    m_store->selectTab(1);
    QCOMPARE(editor->textCursor().position(), 0);
    m_store->selectTab(0);
    QCOMPARE(editor->textCursor().anchor(), 500);
    QCOMPARE(editor->textCursor().position(), 520);
    QCOMPARE(editor->verticalScrollBar()->value(), 60);
}

// Torn off, the window's editor goes on where the popover's left off: typing lands at the caret.
void TestNoteEditor::theOtherPresentationTakesOverTheCaret()
{
    m_store->setActiveText(QStringLiteral("one two"));
    const auto popover = shownEditor();
    popover->moveCursor(QTextCursor::End);
    popover->hide();
    const auto detached = shownEditor();
    type(detached.get(), QStringLiteral(" three"));
    QCOMPARE(m_store->activeText(), QStringLiteral("one two three"));
    detached->undo();
    QCOMPARE(m_store->activeText(), QStringLiteral("one two"));
}

void TestNoteEditor::aTextFromElsewhereIsOneUndoableEdit()
{
    const auto editor = shownEditor();
    type(editor.get(), QStringLiteral("typed"));
    m_store->setActiveText(QStringLiteral("typed and more"));
    QCOMPARE(editor->toPlainText(), QStringLiteral("typed and more"));
    editor->undo();
    QCOMPARE(m_store->activeText(), QStringLiteral("typed"));
}

void TestNoteEditor::closingTheShownTabLetsGoOfItsDocument()
{
    const auto editor = shownEditor();
    type(editor.get(), QStringLiteral("closing"));
    const QUuid closing = m_store->activeTabID();
    m_store->close(closing);
    QCOMPARE(editor->shownTabID(), m_store->activeTabID());
    QCOMPARE(editor->toPlainText(), m_store->activeText());
    type(editor.get(), QStringLiteral("x"));
    QCOMPARE(m_store->activeText(), QStringLiteral("x"));
}

void TestNoteEditor::undoingATransformSelectsWhatItRewrote_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("ctrl+z in the editor") << true;
    QTest::newRow("the undo command") << false;
}

// Or the next transform, acting on the whole note without a selection, rewrites all of it.
void TestNoteEditor::undoingATransformSelectsWhatItRewrote()
{
    QFETCH(bool, byKey);
    m_store->setActiveText(QStringLiteral("one two three"));
    const auto editor = shownEditor();
    editor->selectRange(4, 3);
    editor->transform(Transform::UpperCase);
    QCOMPARE(m_store->activeText(), QStringLiteral("one TWO three"));
    if (byKey) {
        QTest::keyClick(editor.get(), Qt::Key_Z, Qt::ControlModifier);
    } else {
        QVERIFY(QMetaObject::invokeMethod(editor.get(), "undo"));
    }
    QCOMPARE(m_store->activeText(), QStringLiteral("one two three"));
    QCOMPARE(editor->textCursor().selectedText(), QStringLiteral("two"));
    editor->transform(Transform::SentenceCase);
    QCOMPARE(m_store->activeText(), QStringLiteral("one Two three"));

    // Typed text undone is not a transform: the caret stays where undo puts it.
    QTest::keyClick(editor.get(), Qt::Key_End);
    type(editor.get(), QStringLiteral("!"));
    QTest::keyClick(editor.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!editor->textCursor().hasSelection());
}

// A Hebrew or Arabic paragraph starts at the right edge; the others stay at the left.
void TestNoteEditor::eachParagraphRunsInTheDirectionOfItsText()
{
    m_store->setActiveText(QStringLiteral("שלום עולם\n"
                                          "hello שלום\n"
                                          "مرحبا world"));
    const auto editor = shownEditor();
    const QTextDocument *document = editor->document();
    const qreal width = editor->viewport()->width();
    const auto startsAt = [&](int block) {
        QTextCursor cursor(document->findBlockByNumber(block));
        return editor->cursorRect(cursor).x();
    };
    QVERIFY2(startsAt(0) > width / 2, "Hebrew starts on the right");
    QVERIFY2(startsAt(1) < width / 2, "Latin first, so left to right");
    QVERIFY2(startsAt(2) > width / 2, "Arabic first, so right to left");
}

// A note at the size its file may have takes no more: typing and pasting are refused (the
// next start could not read a larger file), and what is there stays; deleting still works.
void TestNoteEditor::aFullNoteTakesNoMoreText()
{
    // Lines, as a real note has: one line of 32 MiB would take the layout minutes. A line feed
    // may be saved as CR LF, so a line of 64 units takes 65 bytes; the note ends 4 bytes short of
    // the limit with its byte-order mark.
    const QString line = QString(63, u'x') + u'\n';
    const qsizetype room = NoteFile::maximumBytes - 4;
    const QString full = line.repeated(room / 65) + QString(room % 65, u'x');
    QVERIFY(NoteFile::editFits(full, full.size(), 0, u"y"));
    QVERIFY(!NoteFile::editFits(full, full.size(), 0, u"yz"));
    m_store->setActiveText(full + u'y');
    const auto editor = shownEditor();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    editor->moveCursor(QTextCursor::End);
    type(editor.get(), "z");
    QGuiApplication::clipboard()->setText("pasted");
    editor->paste();
    QCOMPARE(m_store->activeTextLength(), full.size() + 1);
    QCOMPARE(editor->shownLength(), full.size() + 1);
    QTest::keyClick(editor.get(), Qt::Key_Backspace);
    QCOMPARE(m_store->activeTextLength(), full.size());
}

// Once a save finds the folder read-only, the editor is too: keys that would change the note
// say so by the caret and change nothing; the caret still moves; editing comes back with the
// folder.
void TestNoteEditor::aReadOnlyFolderRefusesTypingAloud()
{
    const auto editor = shownEditor();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    type(editor.get(), "kept");
    m_store->flush();
    auto notes = std::make_optional<StoreTest::ReadOnlyFolder>(
        DataDirectory::notesFolder(m_store->rootDirectory()));
    if (!notes->isLocked()) {
        QSKIP("cannot make a folder read-only here");
    }
    type(editor.get(), "!");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not save"));
    m_store->flush();
    QVERIFY(editor->isReadOnly());
    QCOMPARE(m_store->activeText(), QStringLiteral("kept!"));

    QTest::keyClick(editor.get(), Qt::Key_Home);
    QCOMPARE(editor->caretPosition(), 0);
    type(editor.get(), "lost?");
    QVERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains("read-only"));
    QTest::keyClick(editor.get(), Qt::Key_Delete);
    QTest::keyClick(editor.get(), Qt::Key_Return);
    QCOMPARE(m_store->activeText(), QStringLiteral("kept!"));
    QCOMPARE(editor->shownLength(), 5);
    editor->transform(Transform::UpperCase);
    QCOMPARE(m_store->activeText(), QStringLiteral("kept!"));

    notes.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!editor->isReadOnly(), NoteWriter::saveRetryIntervalMs * 3);
    type(editor.get(), "> ");
    QCOMPARE(m_store->activeText(), QStringLiteral("> kept!"));
}

QTEST_MAIN(TestNoteEditor)
#include "tst_noteeditor.moc"
