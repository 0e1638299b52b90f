#pragma once

#include <QStringView>

#include <optional>

// What a bottom-bar verb (a transform, or copy) acts on, and where the selection goes once a
// transform has rewritten it. Ranges count UTF-16 units of the note's text, as the editor does.
// The editor replaces the target with the rewrite and places the selection as one undo step.

struct TextRange {
    qsizetype location = 0;
    qsizetype length = 0;

    [[nodiscard]] qsizetype end() const { return location + length; }

    friend bool operator==(const TextRange &, const TextRange &) = default;
};

struct VerbTarget {
    TextRange target; // the text the verb acts on
    TextRange selected; // the editor's selection when the verb was chosen

    friend bool operator==(const VerbTarget &, const VerbTarget &) = default;
};

// The selection if there is one, else the whole note with the caret kept; a selection that no
// longer fits the text gives the whole note with the caret at the start. Pass an empty range
// when no editor has been shown. Absent when the note is empty: the verb does nothing.
[[nodiscard]] std::optional<VerbTarget> verbTarget(QStringView text, TextRange selection);

// The selection to show once the target of text has been replaced by replacement: a rewritten
// selection is selected whole; after a rewrite of the whole note the caret stays at its offset,
// or at the end of a shorter text, and never inside a character (the rewrite may have moved
// one under it), so typing there cannot split it.
[[nodiscard]] TextRange selectionAfterCommit(
    QStringView text, const VerbTarget &verb, QStringView replacement);
