#include "views/editor/notedocuments.h"

#include "store/tabsstore.h"
#include "views/editor/paragraphdirectionlayout.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

NoteDocuments::NoteDocuments(TabsStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    connect(&store, &TabsStore::textChanged, this, &NoteDocuments::onStoreTextChanged);
    connect(&store, &TabsStore::tabIDsChanged, this, &NoteDocuments::dropClosedTabs);
}

QTextDocument *NoteDocuments::document(const QUuid &id)
{
    if (QTextDocument *existing = m_documents.value(id)) {
        return existing;
    }
    if (!m_store.tabIDs().contains(id)) {
        return nullptr;
    }
    auto *document = new QTextDocument(this);
    document->setDocumentLayout(new ParagraphDirectionLayout(document));
    // Before the text: a margin set later would be a step on the undo stack.
    document->setDocumentMargin(textInset);
    // Each paragraph runs in the direction of its first strong letter, whatever the window's.
    QTextOption paragraphs = document->defaultTextOption();
    paragraphs.setTextDirection(Qt::LayoutDirectionAuto);
    document->setDefaultTextOption(paragraphs);
    document->setPlainText(m_store.text(id));
    connect(document, &QTextDocument::contentsChange, this,
        [this, id](int position, int removed, int added) {
            onDocumentChanged(id, position, removed, added);
        });
    m_documents.insert(id, document);
    return document;
}

void NoteDocuments::setViewState(const QUuid &id, const ViewState &state)
{
    if (m_documents.contains(id)) {
        m_viewStates.insert(id, state);
    }
}

void NoteDocuments::onDocumentChanged(const QUuid &id, int position, int removed, int added)
{
    // Only the shown tab is edited, and the shown tab is the active one.
    if (m_syncing || id != m_store.activeTabID()) {
        return;
    }
    m_syncing = true;
    const QTextDocument *document = m_documents.value(id);
    const qsizetype length = document->characterCount() - 1;
    const qsizetype before = m_store.activeTextLength();
    // The change alone, so a keystroke in a long note costs what the keystroke costs. The
    // document counts its final paragraph end, which the text has not; where the reported change
    // does not add up, the whole text is handed over instead.
    if (position >= 0 && position + removed <= before && before - removed + added == length) {
        QTextCursor inserted(const_cast<QTextDocument *>(document));
        inserted.setPosition(position);
        inserted.setPosition(position + added, QTextCursor::KeepAnchor);
        QString text = inserted.selectedText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        m_store.replaceInActiveText(position, removed, text);
    } else {
        m_store.setActiveText(document->toPlainText());
    }
    m_syncing = false;
}

void NoteDocuments::onStoreTextChanged(const QUuid &id)
{
    QTextDocument *document = m_documents.value(id);
    if (m_syncing || !document) {
        return;
    }
    const QString text = m_store.text(id);
    const QString shown = document->toPlainText();
    // Only the part that differs is replaced, as one edit rather than setPlainText: the tab's undo
    // history survives and can take it back, and a caret outside the change stays where it was.
    const qsizetype shorter = std::min(text.size(), shown.size());
    qsizetype head = 0;
    while (head < shorter && text.at(head) == shown.at(head)) {
        ++head;
    }
    if (head == text.size() && head == shown.size()) {
        return;
    }
    qsizetype tail = 0;
    while (tail < shorter - head
        && text.at(text.size() - 1 - tail) == shown.at(shown.size() - 1 - tail)) {
        ++tail;
    }
    m_syncing = true;
    QTextCursor cursor(document);
    cursor.setPosition(int(head));
    cursor.setPosition(int(shown.size() - tail), QTextCursor::KeepAnchor);
    // A block of its own, so it never merges with the typing before it.
    cursor.beginEditBlock();
    cursor.insertText(text.mid(head, text.size() - head - tail));
    cursor.endEditBlock();
    m_syncing = false;
}

void NoteDocuments::dropClosedTabs()
{
    const QList<QUuid> &open = m_store.tabIDs();
    for (auto it = m_documents.begin(); it != m_documents.end();) {
        if (open.contains(it.key())) {
            ++it;
            continue;
        }
        const QUuid id = it.key();
        QTextDocument *document = it.value();
        m_viewStates.remove(id);
        it = m_documents.erase(it);
        Q_EMIT documentDropped(id);
        delete document;
    }
}
