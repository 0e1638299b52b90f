/*
 * Keeps the whole list of hits and hands the editor only those that touch the text blocks in view.
 * Setting, clearing, scrolling and resizing all end in showVisible, which rebuilds the selections
 * from the stored list and the current viewport.
 */
#include "views/find/visiblefindhighlights.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

VisibleFindHighlights::VisibleFindHighlights(QPlainTextEdit *editor)
    : QObject(editor)
    , m_editor(editor)
{
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this,
        &VisibleFindHighlights::showVisible);
    editor->viewport()->installEventFilter(this);
}

void VisibleFindHighlights::set(const QList<FindHighlight> &highlights)
{
    m_highlights = highlights;
    showVisible();
}

void VisibleFindHighlights::clear()
{
    m_highlights.clear();
    showVisible();
}

bool VisibleFindHighlights::eventFilter(QObject *watched, QEvent *event)
{
    // A wider or taller view shows other lines.
    if (event->type() == QEvent::Resize && !m_highlights.isEmpty()) {
        showVisible();
    }
    return QObject::eventFilter(watched, event);
}

void VisibleFindHighlights::showVisible()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (!m_highlights.isEmpty()) {
        const QRect view = m_editor->viewport()->rect();
        const qint64 first = m_editor->cursorForPosition(view.topLeft()).block().position();
        const QTextBlock lastBlock = m_editor->cursorForPosition(view.bottomRight()).block();
        const qint64 end = lastBlock.position() + lastBlock.length();
        // The binary search relies on ascending hits that do not overlap. It finds the first one
        // ending after the top visible block starts: with that start at 100, a hit at 95 of length
        // 5 is skipped and one at 96 of length 5 is kept.
        auto hit = std::lower_bound(m_highlights.cbegin(), m_highlights.cend(), first,
            [](const FindHighlight &h, qint64 at) { return h.location + h.length <= at; });
        QTextCursor cursor(m_editor->document());
        for (; hit != m_highlights.cend() && hit->location < end; ++hit) {
            cursor.setPosition(int(hit->location));
            cursor.setPosition(int(hit->location + hit->length), QTextCursor::KeepAnchor);
            QTextEdit::ExtraSelection selection;
            selection.cursor = cursor;
            selection.format.setBackground(hit->colour);
            selections.append(selection);
        }
    }
    // With nothing to show and nothing shown before, the editor is left alone. After hits were
    // shown, the empty list must still go through, or the old ones would stay painted.
    if (selections.isEmpty() && !m_anyShown) {
        return;
    }
    m_anyShown = !selections.isEmpty();
    m_editor->setExtraSelections(selections);
}
