#pragma once

class QPlainTextEdit;
class QTextDocument;

// The first line the editor may scroll to so that the whole document, its bottom margin included,
// ends inside a viewport of the given height. The editor's own range stops a line or more short
// or past that, and the caret at the end only shows its line, not the margin below it.
[[nodiscard]] int lastTopLineShowingBottomMargin(const QTextDocument *document, int viewportHeight);

// Keeps the editor's scroll range at that line, and scrolls it there when the caret reaches the
// last line, so the text inset below the last line is in view at the end of a long note.
void keepBottomInsetInView(QPlainTextEdit *editor);
