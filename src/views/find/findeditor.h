#pragma once

#include "views/find/findhighlights.h"

#include <QList>
#include <QString>
#include <QUuid>

// What the search needs of the note editor the user sees: where the caret is, whether it
// already shows a note's text, placing the caret or a selection on a hit, and painting the hits.
// Highlights are decoration only: they never enter the text, its undo history or its modified
// state. Ranges are UTF-16 units of the shown text.
class FindEditor {
public:
    virtual ~FindEditor() = default;

    [[nodiscard]] virtual qint64 caretPosition() const = 0;
    // The length of the text the editor shows right now.
    [[nodiscard]] virtual qint64 shownLength() const = 0;
    // True once the editor shows this tab with this text (it takes a tab on its own time).
    [[nodiscard]] virtual bool shows(const QUuid &tabID, const QString &text) const = 0;
    // A caret at location, with the whole range scrolled into view.
    virtual void placeCaretAtHit(qint64 location, qint64 length) = 0;
    virtual void selectRange(qint64 location, qint64 length) = 0;
    // Replaces every find highlight; an empty list removes them.
    virtual void setFindHighlights(const QList<FindHighlight> &highlights) = 0;
};
