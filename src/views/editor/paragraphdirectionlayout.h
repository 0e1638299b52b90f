#pragma once

#include <QPlainTextDocumentLayout>

// The plain-text layout, with each paragraph aligned to the edge its text starts from: a
// paragraph whose first strong letter is Hebrew or Arabic sits at the right edge, the others at
// the left. The plain layout gives every block the document's one alignment; the editor asks for
// a block's frame before it paints it, places its caret in it or hits it with the pointer, so
// that is where the block's own alignment is set.
class ParagraphDirectionLayout final : public QPlainTextDocumentLayout {
    Q_OBJECT

public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    [[nodiscard]] QRectF blockBoundingRect(const QTextBlock &block) const override;
};
