#pragma once

#include <QHash>
#include <QObject>
#include <QUuid>

class QTextDocument;
class TabsStore;

// One text document per open tab, shared by the editors of both presentations, so each tab keeps
// its own undo history and an edit can never land in another tab. Built when a tab is first
// shown, dropped when the tab closes. Main thread only.
//
// The store stays the record: an edit in a document is written to it as the active text at once,
// and a text the store gets from elsewhere replaces the document's as one undoable step.
class NoteDocuments final : public QObject {
    Q_OBJECT

public:
    // Where an editor left a tab, so it comes back as it was, also in the other presentation.
    struct ViewState {
        int anchor = 0;
        int position = 0;
        int scroll = 0;
    };

    // Between the text and the paper's edges, on all four sides.
    static constexpr qreal textInset = 20;

    explicit NoteDocuments(TabsStore &store, QObject *parent = nullptr);

    // The tab's document, built now if it is not yet; null for an id that is not a tab.
    [[nodiscard]] QTextDocument *document(const QUuid &id);
    [[nodiscard]] ViewState viewState(const QUuid &id) const { return m_viewStates.value(id); }
    void setViewState(const QUuid &id, const ViewState &state);

Q_SIGNALS:
    // The tab closed: an editor showing its document lets go of it now, before it is deleted.
    void documentDropped(const QUuid &id);

private:
    void onDocumentChanged(const QUuid &id, int position, int removed, int added);
    void onStoreTextChanged(const QUuid &id);
    void dropClosedTabs();

    TabsStore &m_store;
    QHash<QUuid, QTextDocument *> m_documents;
    QHash<QUuid, ViewState> m_viewStates;
    // Set while a document and the store are being brought to the same text, either way.
    bool m_syncing = false;
};
