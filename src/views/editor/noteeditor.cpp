/*
 * Edits the active tab's shared document, and stands on an empty placeholder while it shows no
 * tab. Showing the editor or switching tabs leads to showActiveTab, which saves the old tab's
 * caret and scroll position, swaps the document and restores the new tab's. Typed, composed and
 * pasted text is checked for size before QPlainTextEdit sees it, and a refusal is told in a
 * tooltip. Transforms go through commit, which makes one undo step and notes it so that undo can
 * select the original range again.
 */
#include "views/editor/noteeditor.h"

#include "store/notefile.h"
#include "store/tabsstore.h"
#include "views/editor/endinset.h"
#include "views/editor/notedocuments.h"
#include "views/find/visiblefindhighlights.h"
#include "views/paint/thinscroller.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>

NoteEditor::NoteEditor(TabsStore &store, NoteDocuments &documents, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_store(store)
    , m_documents(documents)
    , m_placeholder(new QTextDocument(this))
    , m_findHighlights(new VisibleFindHighlights(this))
{
    // QPlainTextEdit takes only documents with a QPlainTextDocumentLayout, so this comes before
    // setDocument.
    m_placeholder->setDocumentLayout(new QPlainTextDocumentLayout(m_placeholder));
    m_placeholder->setDocumentMargin(NoteDocuments::textInset);
    setDocument(m_placeholder);
    setFrameShape(QFrame::NoFrame);
    // Neither the viewport nor the palette's base may fill the background, or it would cover the
    // paper ContentView paints beneath.
    setBackgroundVisible(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    setPalette(colours);
    setAccessibleName(tr("Note"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new ThinScroller(this);
    keepBottomInsetInView(this);

    connect(&store, &TabsStore::activeTabIDChanged, this, [this] {
        // A hidden editor holds no tab; showEvent loads whichever is active by then.
        if (isVisible()) {
            showActiveTab();
        }
    });
    connect(&store, &TabsStore::textSizesChanged, this, &NoteEditor::applyTextSize);
    followReadOnly();
    connect(&store, &TabsStore::readOnlyChanged, this, &NoteEditor::followReadOnly);
    connect(&documents, &NoteDocuments::documentDropped, this, [this](const QUuid &id) {
        // The document is deleted right after this signal, so the editor must switch now. No view
        // state is saved, because the tab is gone.
        if (id == m_shownTab) {
            m_shownTab = QUuid();
            showDocument(m_placeholder);
        }
    });
}

void NoteEditor::showEvent(QShowEvent *event)
{
    QPlainTextEdit::showEvent(event);
    showActiveTab();
}

void NoteEditor::hideEvent(QHideEvent *event)
{
    QPlainTextEdit::hideEvent(event);
    release();
}

void NoteEditor::showActiveTab()
{
    const QUuid id = m_store.activeTabID();
    if (id == m_shownTab) {
        return;
    }
    // Must run while m_shownTab, the cursor and the scroll bar still belong to the old tab.
    rememberViewState();
    QTextDocument *document = m_documents.document(id);
    if (!document) {
        release();
        return;
    }
    m_shownTab = id;
    showDocument(document);
    // Each of these lays the whole note out again, so only when it really differs; the size is
    // set after the switch, so it never lays out the tab that was shown before.
    applyTextSize();
    // When the widget's font already has the right size, setFont changes nothing, and a document
    // new to this editor would keep its own default font.
    if (document->defaultFont() != font()) {
        document->setDefaultFont(font());
    }
    const NoteDocuments::ViewState state = m_documents.viewState(id);
    QTextCursor cursor(document);
    // The text may have become shorter since the state was saved, so both ends are held to the
    // last valid position: a text of 5 characters has a count of 6 and allows 0 to 5. Setting the
    // anchor first also restores a selection made backwards.
    cursor.setPosition(std::min(state.anchor, document->characterCount() - 1));
    cursor.setPosition(
        std::min(state.position, document->characterCount() - 1), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    // Comes after setTextCursor, which may itself scroll to bring the caret into view.
    verticalScrollBar()->setValue(state.scroll);
}

// The state is saved before the id is cleared, since rememberViewState does nothing without an id.
void NoteEditor::release()
{
    rememberViewState();
    m_shownTab = QUuid();
    showDocument(m_placeholder);
}

void NoteEditor::showDocument(QTextDocument *document)
{
    // Find highlights hold cursors into the document shown so far, which may be about to go.
    m_findHighlights->clear();
    setDocument(document);
}

void NoteEditor::rememberViewState()
{
    // The placeholder's caret belongs to no tab and must not be stored.
    if (m_shownTab.isNull()) {
        return;
    }
    const QTextCursor cursor = textCursor();
    m_documents.setViewState(
        m_shownTab, { cursor.anchor(), cursor.position(), verticalScrollBar()->value() });
}

void NoteEditor::applyTextSize()
{
    QFont sized = font();
    // QFont takes whole pixels, so a size of 13.5 becomes 14.
    sized.setPixelSize(qRound(m_store.activeTextSize()));
    setFont(sized);
}

void NoteEditor::focusAtStart()
{
    setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool NoteEditor::isCaretAtStart() const
{
    const QTextCursor cursor = textCursor();
    // A selection dragged back to position 0 does not count, only a bare caret.
    return !cursor.hasSelection() && cursor.position() == 0;
}

// Combines the store's text with the editor's selection. The offsets match because NoteDocuments
// writes each edit to the store at once.
std::optional<VerbTarget> NoteEditor::verbTarget() const
{
    TextRange selection;
    if (!m_shownTab.isNull()) {
        const QTextCursor cursor = textCursor();
        // Start and end are in text order whichever way the selection was made: dragging from 8
        // back to 3 gives location 3, length 5.
        selection = { cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart() };
    }
    return ::verbTarget(m_store.activeText(), selection);
}

void NoteEditor::copyVerbTarget()
{
    // With no target the clipboard keeps what it had.
    if (const auto verb = verbTarget()) {
        QGuiApplication::clipboard()->setText(
            m_store.activeText().mid(verb->target.location, verb->target.length));
    }
}

void NoteEditor::transform(Transform transform)
{
    if (const auto verb = verbTarget()) {
        const QString covered
            = m_store.activeText().mid(verb->target.location, verb->target.length);
        commit(applyTransform(transform, covered), *verb);
    }
}

// Replaces the target's range and selects what selectionAfterCommit names. An edit through a
// cursor passes neither keyPressEvent nor admits, so the read-only and size checks are made here.
void NoteEditor::commit(const QString &replacement, const VerbTarget &verb)
{
    if (m_store.isReadOnly()) {
        sayNoteIsReadOnly();
        return;
    }
    // Copied before the edit, which changes the store's text at once, while selectionAfterCommit
    // needs the old text.
    const QString before = m_store.activeText();
    if (!NoteFile::editFits(before, verb.target.location, verb.target.length, replacement)) {
        sayNoteIsFull();
        return;
    }
    if (m_shownTab.isNull()) {
        // No editor on screen: the note still changes, without undo or a selection.
        m_store.replaceInActiveText(verb.target.location, verb.target.length, replacement);
        return;
    }
    QTextCursor cursor(document());
    cursor.setPosition(int(verb.target.location));
    cursor.setPosition(int(verb.target.end()), QTextCursor::KeepAnchor);
    // The block makes removal and insertion one undo step; NoteDocuments then passes the change on
    // to the store.
    cursor.beginEditBlock();
    cursor.insertText(replacement);
    cursor.endEditBlock();
    const TextRange shown = selectionAfterCommit(before, verb, replacement);
    cursor.setPosition(int(shown.location));
    cursor.setPosition(int(shown.end()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    // The number of undo steps marks this transform. If it is 5 now, an undo in this tab that
    // starts at 5 and ends lower is taken as reverting it.
    m_lastTransform = TransformStep { m_shownTab, document()->availableUndoSteps(), verb.target };
}

void NoteEditor::undo()
{
    // Read before the base class undoes, to compare with the count noted by commit and to see
    // whether a step was really taken.
    const int steps = document()->availableUndoSteps();
    QPlainTextEdit::undo();
    const auto step = m_lastTransform;
    if (step && step->tab == m_shownTab && step->undoSteps == steps
        && document()->availableUndoSteps() < steps) {
        selectRange(step->covered.location, step->covered.length);
    }
}

void NoteEditor::keyPressEvent(QKeyEvent *event)
{
    // QPlainTextEdit would answer the shortcut with its own undo, which is not virtual, and the
    // transformed range would not be selected again.
    if (event->matches(QKeySequence::Undo)) {
        undo();
        return;
    }
    // Keys such as Backspace or Ctrl with a letter can carry a control character as text, so only
    // a printable first character counts as typing.
    const bool typesText = !event->text().isEmpty() && event->text().at(0).isPrint();
    const bool breaksLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReadOnly()
        && (typesText || breaksLine || event->key() == Qt::Key_Backspace
            || event->key() == Qt::Key_Delete || event->key() == Qt::Key_Tab
            || event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)
            || event->matches(QKeySequence::Redo))) {
        // Said, not swallowed: the keys would otherwise vanish without a word.
        sayNoteIsReadOnly();
        return;
    }
    // Return carries a carriage return as its text, but the note gets a line break, so that is
    // what is measured. Pasted text is checked in insertFromMimeData.
    if ((typesText || breaksLine) && !admits(breaksLine ? QStringLiteral("\n") : event->text())) {
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NoteEditor::inputMethodEvent(QInputMethodEvent *event)
{
    // Text still being composed has no commit string and passes on; only committed text would
    // enter the note.
    if (isReadOnly() && !event->commitString().isEmpty()) {
        sayNoteIsReadOnly();
        event->ignore();
        return;
    }
    if (!event->commitString().isEmpty() && !admits(event->commitString())) {
        event->ignore();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

// Both pasted and dropped text arrive here.
void NoteEditor::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText() && !admits(source->text())) {
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

bool NoteEditor::admits(const QString &inserted)
{
    const QTextCursor cursor = textCursor();
    const qsizetype removed = cursor.selectionEnd() - cursor.selectionStart();
    // The quick test comes first and sees only the new length: 100 characters with 10 selected and
    // 25 inserted make 115. Only if that does not settle it is the store asked about the actual
    // text.
    if (NoteFile::surelyFits(shownLength() - removed + inserted.size())
        || m_store.activeEditFits(cursor.selectionStart(), removed, inserted)) {
        return true;
    }
    sayNoteIsFull();
    return false;
}

void NoteEditor::sayNoteIsFull()
{
    // cursorRect is in the viewport's coordinates, so the viewport does the mapping and the tip
    // appears just below the caret.
    QToolTip::showText(viewport()->mapToGlobal(cursorRect().bottomLeft()),
        tr("This note is full: a note holds at most 32 MiB. The text was not added."), this);
}

void NoteEditor::sayNoteIsReadOnly()
{
    QToolTip::showText(viewport()->mapToGlobal(cursorRect().bottomLeft()),
        tr("This note can't be changed: its folder is read-only."), this);
}

void NoteEditor::followReadOnly()
{
    // setReadOnly chooses interaction flags of its own, so the flags below must be set after it.
    setReadOnly(m_store.isReadOnly());
    // The caret stays, to move, select and copy with the keyboard.
    setTextInteractionFlags(isReadOnly() ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                         : Qt::TextEditorInteraction);
}

qint64 NoteEditor::caretPosition() const { return textCursor().position(); }

qint64 NoteEditor::shownLength() const
{
    // The document counts one paragraph separator after the last block.
    return document()->characterCount() - 1;
}

bool NoteEditor::shows(const QUuid &tabID, const QString &text) const
{
    // The tab's document follows the store at once, so its length is the only thing to check.
    return !m_shownTab.isNull() && m_shownTab == tabID && shownLength() == text.size();
}

void NoteEditor::placeCaretAtHit(qint64 location, qint64 length)
{
    // The end first, then the start: the whole hit is in view when it fits, its start always.
    QTextCursor cursor = textCursor();
    // The range must lie within the document on screen, as QTextCursor refuses positions outside
    // it. The caret ends up at the hit's start with nothing selected.
    cursor.setPosition(int(location + length));
    setTextCursor(cursor);
    ensureCursorVisible();
    cursor.setPosition(int(location));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void NoteEditor::selectRange(qint64 location, qint64 length)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(int(location));
    // The caret goes to the end of the range: location 4 and length 3 select 4 to 7 with the caret
    // at 7.
    cursor.setPosition(int(location + length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void NoteEditor::setFindHighlights(const QList<FindHighlight> &highlights)
{
    // showDocument clears the highlights, so they have to be given again after a switch of
    // document.
    m_findHighlights->set(highlights);
}
