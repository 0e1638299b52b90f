#pragma once

#include <QPlainTextEdit>
#include <QUuid>

class NoteDocuments;
class TabsStore;

// The note editor of one presentation: the active tab's own document on the paper, at the tab's
// text size, with the slim scroller and the text insets. Only a shown editor holds a document;
// a hidden one lets go of it, so typing lays out and paints one editor only. The caret, the
// selection and the scroll position of each tab come back with it, in either presentation.
class NoteEditor final : public QPlainTextEdit {
    Q_OBJECT

public:
    NoteEditor(TabsStore &store, NoteDocuments &documents, QWidget *parent = nullptr);

    // Puts the caret at the very start of the note, shown, with the editor focused.
    void focusAtStart();
    [[nodiscard]] bool isCaretAtStart() const;
    // The tab whose document is shown; null while hidden.
    [[nodiscard]] QUuid shownTabID() const { return m_shownTab; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showActiveTab();
    void release();
    void rememberViewState();
    void applyTextSize();

    TabsStore &m_store;
    NoteDocuments &m_documents;
    QTextDocument *m_placeholder;
    QUuid m_shownTab;
};
