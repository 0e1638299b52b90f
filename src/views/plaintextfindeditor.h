#pragma once

#include "views/findeditor.h"

#include <QPointer>

class QPlainTextEdit;

// The search's view of a plain-text editor: highlights as the editor's extra selections, which
// it paints over its text and keeps out of the document.
class PlainTextFindEditor final : public FindEditor {
public:
    explicit PlainTextFindEditor(QPlainTextEdit *editor);

    [[nodiscard]] qint64 caretPosition() const override;
    [[nodiscard]] qint64 shownLength() const override;
    [[nodiscard]] bool shows(const QString &text) const override;
    void placeCaretAtHit(qint64 location, qint64 length) override;
    void selectRange(qint64 location, qint64 length) override;
    void setFindHighlights(const QList<FindHighlight> &highlights) override;

private:
    QPointer<QPlainTextEdit> m_editor;
};
