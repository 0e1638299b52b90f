#pragma once

#include "views/find/findhighlights.h"

#include <QList>
#include <QObject>

class QPlainTextEdit;

// The find highlights of one editor, handed to it as extra selections only where they can be
// seen: a one-letter query finds thousands of hits in a long note, and every extra selection
// costs a layout query each time the set changes. Scrolling and resizing bring the hits that
// come into view. The hits stay decoration: they never enter the text or its undo history.
class VisibleFindHighlights final : public QObject {
    Q_OBJECT

public:
    explicit VisibleFindHighlights(QPlainTextEdit *editor);

    // Replaces every highlight; ranges in ascending order, as the search lists them.
    void set(const QList<FindHighlight> &highlights);
    // Forgets them all, e.g. before the editor shows another document.
    void clear();
    [[nodiscard]] const QList<FindHighlight> &all() const { return m_highlights; }

    // Hands the editor the highlights that lie in view now.
    void showVisible();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *m_editor;
    QList<FindHighlight> m_highlights;
    bool m_anyShown = false;
};
