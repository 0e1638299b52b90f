/*
 * Takes a block's frame from the base layout, then gives that block a text option aligned to the
 * edge its text direction starts from.
 */
#include "views/editor/paragraphdirectionlayout.h"

#include <QTextBlock>
#include <QTextLayout>

QRectF ParagraphDirectionLayout::blockBoundingRect(const QTextBlock &block) const
{
    // Must come first: laying out a block resets its option to the document's.
    const QRectF frame = QPlainTextDocumentLayout::blockBoundingRect(block);
    if (QTextLayout *layout = block.layout()) {
        const Qt::Alignment edge
            = block.textDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        // Alignment only shifts the laid-out lines, so the layout itself stays valid.
        if (QTextOption option = layout->textOption(); option.alignment() != edge) {
            option.setAlignment(edge);
            layout->setTextOption(option);
        }
    }
    return frame;
}
