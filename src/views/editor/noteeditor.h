#pragma once

#include "text/transform.h"
#include "text/verbtarget.h"
#include "views/find/findeditor.h"

#include <QPlainTextEdit>
#include <QUuid>

#include <optional>

class NoteDocuments;
class TabsStore;
class VisibleFindHighlights;

// The note editor of one presentation: the active tab's own document on the paper, at the tab's
// text size, with the slim scroller and the text insets. Only a shown editor holds a document;
// a hidden one lets go of it, so typing lays out and paints one editor only. The caret, the
// selection and the scroll position of each tab come back with it, in either presentation.
// Find highlights are its extra selections, painted over the text and kept out of the document.
class NoteEditor final : public QPlainTextEdit, public FindEditor {
    Q_OBJECT

public:
    NoteEditor(TabsStore &store, NoteDocuments &documents, QWidget *parent = nullptr);

    // Puts the caret at the very start of the note, shown, with the editor focused.
    void focusAtStart();
    [[nodiscard]] bool isCaretAtStart() const;
    // The tab whose document is shown; null while hidden.
    [[nodiscard]] QUuid shownTabID() const { return m_shownTab; }

    // What the bottom bar's verbs act on now: the selection, else the whole note; absent on an
    // empty note.
    [[nodiscard]] std::optional<VerbTarget> verbTarget() const;
    // Puts the text a verb would act on on the clipboard.
    void copyVerbTarget();
    // Rewrites what a verb acts on, as one step that undo takes back whole.
    void transform(Transform transform);
    // Replaces the verb's target with the replacement as one undo step and selects as the verbs
    // do: the rewritten text, or the caret where it was.
    void commit(const QString &replacement, const VerbTarget &verb);
    [[nodiscard]] qint64 caretPosition() const override;
    [[nodiscard]] qint64 shownLength() const override;
    [[nodiscard]] bool shows(const QUuid &tabID, const QString &text) const override;
    void placeCaretAtHit(qint64 location, qint64 length) override;
    void selectRange(qint64 location, qint64 length) override;
    void setFindHighlights(const QList<FindHighlight> &highlights) override;

public Q_SLOTS:
    // Takes back the last edit; a transform's undo selects the text it had rewritten, so the
    // next verb acts on that again and not on the whole note.
    void undo();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Whether inserted may replace the selection: a note must stay within the size its file
    // may have (NoteFile::maximumBytes). A refused edit says why, by the caret.
    [[nodiscard]] bool admits(const QString &inserted);
    void sayNoteIsFull();
    // While the store is read-only the editor is too, and a key that would change the note says
    // why it does not.
    void followReadOnly();
    void sayNoteIsReadOnly();
    void showActiveTab();
    void release();
    void showDocument(QTextDocument *document);
    void rememberViewState();
    void applyTextSize();

    TabsStore &m_store;
    NoteDocuments &m_documents;
    QTextDocument *m_placeholder;
    VisibleFindHighlights *m_findHighlights;
    QUuid m_shownTab;
    // The last transform: its tab, the undo steps right after it, and what it had covered.
    struct TransformStep {
        QUuid tab;
        int undoSteps;
        TextRange covered;
    };
    std::optional<TransformStep> m_lastTransform;
};
