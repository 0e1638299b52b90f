/*
 * Carries out the search's requests on a QPlainTextEdit, taking locations and lengths as UTF-16
 * offsets into its document. The editor is not owned and may be destroyed first; the methods then
 * answer zero or false, or do nothing.
 */
#include "views/plaintextfindeditor.h"

#include <QPlainTextEdit>

PlainTextFindEditor::PlainTextFindEditor(QPlainTextEdit *editor)
    : m_editor(editor)
{
}

qint64 PlainTextFindEditor::caretPosition() const
{
    return m_editor ? m_editor->textCursor().position() : 0;
}

// An empty document has a character count of 1, which gives a length of 0.
qint64 PlainTextFindEditor::shownLength() const
{
    // The document counts one paragraph separator after the last block.
    return m_editor ? m_editor->document()->characterCount() - 1 : 0;
}

bool PlainTextFindEditor::shows(const QString &text) const
{
    // The lengths are compared first, so a mismatch usually avoids building a copy of the whole
    // text.
    return m_editor && shownLength() == text.size() && m_editor->toPlainText() == text;
}

void PlainTextFindEditor::placeCaretAtHit(qint64 location, qint64 length)
{
    if (!m_editor) {
        return;
    }
    // The end first, then the start: the whole hit is in view when it fits, its start always.
    QTextCursor cursor = m_editor->textCursor();
    cursor.setPosition(int(location + length));
    m_editor->setTextCursor(cursor);
    m_editor->ensureCursorVisible();
    // Without KeepAnchor the anchor moves too, so the caret ends at the hit's start with nothing
    // selected.
    cursor.setPosition(int(location));
    m_editor->setTextCursor(cursor);
    m_editor->ensureCursorVisible();
}

void PlainTextFindEditor::selectRange(qint64 location, qint64 length)
{
    if (!m_editor) {
        return;
    }
    QTextCursor cursor = m_editor->textCursor();
    cursor.setPosition(int(location));
    // For location 10 and length 4 the anchor stays at 10 and the caret ends at 14.
    cursor.setPosition(int(location + length), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
}

void PlainTextFindEditor::setFindHighlights(const QList<FindHighlight> &highlights)
{
    if (!m_editor) {
        return;
    }
    QList<QTextEdit::ExtraSelection> selections;
    selections.reserve(highlights.size());
    QTextCursor cursor(m_editor->document());
    for (const FindHighlight &highlight : highlights) {
        cursor.setPosition(int(highlight.location));
        cursor.setPosition(int(highlight.location + highlight.length), QTextCursor::KeepAnchor);
        QTextEdit::ExtraSelection selection;
        // The selection holds its own copy of the cursor, so moving the shared one for the next
        // highlight leaves it in place.
        selection.cursor = cursor;
        selection.format.setBackground(highlight.colour);
        selections.append(selection);
    }
    // Replaces the previous set as a whole; an empty list clears the highlights.
    m_editor->setExtraSelections(selections);
}
