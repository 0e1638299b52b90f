/*
 * Picks the range a verb rewrites, then works out from the text as it will read afterwards where
 * the selection goes. Both steps need the same text, since the second slices it by the target's
 * offsets.
 */
#include "text/verbtarget.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>

std::optional<VerbTarget> verbTarget(QStringView text, TextRange selection)
{
    const TextRange whole { 0, text.size() };
    const bool fits
        = selection.location >= 0 && selection.length >= 0 && selection.end() <= text.size();
    VerbTarget verb;
    if (!fits) {
        verb = { whole, {} };
    } else if (selection.length > 0) {
        verb = { selection, selection };
    } else {
        verb = { whole, { selection.location, 0 } };
    }
    // Only an empty text leads here, since a selection that is used has a length above 0.
    if (verb.target.length == 0) {
        return std::nullopt;
    }
    return verb;
}

TextRange selectionAfterCommit(QStringView text, const VerbTarget &verb, QStringView replacement)
{
    if (verb.selected.length > 0) {
        return { verb.selected.location, replacement.size() };
    }
    QString changed = text.first(verb.target.location).toString();
    changed += replacement;
    changed += text.sliced(verb.target.end());
    // A caret at 12 in a note rewritten to 5 units lands at 5.
    qsizetype caret = std::clamp<qsizetype>(verb.selected.location, 0, changed.size());
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, changed);
    characters.setPosition(caret);
    if (!characters.isAtBoundary()) {
        caret = characters.toPreviousBoundary();
    }
    return { caret, 0 };
}
