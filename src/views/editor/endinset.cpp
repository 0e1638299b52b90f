#include "views/editor/endinset.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

int lastTopLineShowingBottomMargin(const QTextDocument *document, int viewportHeight)
{
    const QAbstractTextDocumentLayout *layout = document->documentLayout();
    qreal height = 0;
    int linesFromBottom = 0;
    for (QTextBlock block = document->lastBlock(); block.isValid(); block = block.previous()) {
        if (!block.isVisible()) {
            continue;
        }
        // The last block's rectangle carries the bottom margin, the first one's the top margin.
        height += layout->blockBoundingRect(block).height();
        const QTextLayout *lines = block.layout();
        if (height <= viewportHeight) {
            linesFromBottom += lines->lineCount();
            continue;
        }
        // Only the lines of this block that start inside the viewport, counted from its bottom.
        const qreal cut = height - viewportHeight;
        for (int line = lines->lineCount() - 1; line >= 0; --line) {
            if (lines->lineAt(line).naturalTextRect().top() < cut) {
                break;
            }
            ++linesFromBottom;
        }
        break;
    }
    return std::max(0, document->lineCount() - linesFromBottom);
}

void keepBottomInsetInView(QPlainTextEdit *editor)
{
    QScrollBar *bar = editor->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::rangeChanged, editor, [editor, bar] {
        const int last
            = lastTopLineShowingBottomMargin(editor->document(), editor->viewport()->height());
        if (bar->maximum() != last) {
            bar->setMaximum(last);
        }
    });
    // After the editor has scrolled the caret's line into view, bring in the margin below it.
    QObject::connect(
        editor, &QPlainTextEdit::cursorPositionChanged, editor,
        [editor, bar] {
            const QTextCursor cursor = editor->textCursor();
            const QTextBlock block = cursor.block();
            const QTextLayout *lines = block.layout();
            const bool onLastLine = !block.next().isValid()
                && (!lines || lines->lineCount() == 0
                    || lines->lineForTextPosition(cursor.positionInBlock()).lineNumber()
                        == lines->lineCount() - 1);
            if (onLastLine) {
                bar->setValue(bar->maximum());
            }
        },
        Qt::QueuedConnection);
}
