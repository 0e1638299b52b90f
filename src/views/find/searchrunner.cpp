#include "views/find/searchrunner.h"

#include "store/archivemodel.h"
#include "store/tabsstore.h"
#include "text/searchmodel.h"
#include "views/find/findeditor.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// A jump tries at most four times (attempts 0 to 3), one turn apart, for the editor to catch up.
constexpr int lastJumpAttempt = 3;

} // namespace

SearchRunner::SearchRunner(NoteModels models, QObject *parent)
    : QObject(parent)
    , m_models(models)
{
    SearchModel &search = m_models.search;
    TabsStore &store = m_models.store;
    connect(&search, &SearchModel::queryChanged, this, [this] { runSearch(true); });
    connect(&search, &SearchModel::jumpRequested, this, [this] { jumpToCurrentMatch(0); });
    connect(&search, &SearchModel::activeChanged, this, [this](bool active) {
        if (!active) {
            m_index.clear();
        }
        // The find bar and the archive take turns: a search over a hidden note would jump blind.
        if (active) {
            m_models.archive.setOpen(false);
        }
        applyHighlightsToActiveTab();
    });
    // Edits, and tabs added or closed: the hits follow without moving the current one.
    connect(&store, &TabsStore::textsChanged, this, [this] {
        if (m_models.search.isActive()) {
            runSearch(false);
        }
    });
    connect(&store, &TabsStore::tabIDsChanged, this, &SearchRunner::onTabsReordered);
    // The editor takes the new tab's text in its own reaction to the switch: paint after it.
    connect(&store, &TabsStore::activeTabIDChanged, this,
        [this] { QTimer::singleShot(0, this, &SearchRunner::applyHighlightsToActiveTab); });
    connect(&m_models.archive, &ArchiveModel::isOpenChanged, this, [this](bool open) {
        if (open && m_models.search.isActive()) {
            closeSearch();
        }
    });
}

void SearchRunner::setEditorProvider(std::function<FindEditor *()> visibleEditor)
{
    m_visibleEditor = std::move(visibleEditor);
}

void SearchRunner::repaintWhenShown(QWidget *window) { window->installEventFilter(this); }

bool SearchRunner::eventFilter(QObject *watched, QEvent *event)
{
    // The editor takes its document while the window shows: paint after it.
    if (event->type() == QEvent::Show) {
        QTimer::singleShot(0, this, &SearchRunner::applyHighlightsToActiveTab);
    }
    return QObject::eventFilter(watched, event);
}

FindEditor *SearchRunner::editor() const { return m_visibleEditor ? m_visibleEditor() : nullptr; }

void SearchRunner::runSearch(bool anchored)
{
    std::optional<SearchAnchor> anchor;
    if (anchored) {
        const FindEditor *shown = editor();
        anchor = SearchAnchor { m_models.store.activeTabID(), shown ? shown->caretPosition() : 0 };
    }
    search(anchor, anchored);
}

void SearchRunner::onTabsReordered()
{
    if (!m_models.search.isActive()) {
        return;
    }
    // The hits are listed in tab order; the current hit stays current in the new order.
    std::optional<SearchAnchor> anchor;
    if (const std::optional<SearchMatch> current = m_models.search.current()) {
        anchor = SearchAnchor { current->tabID, current->location };
    }
    search(anchor, false);
}

void SearchRunner::search(const std::optional<SearchAnchor> &anchor, bool jump)
{
    const TabsStore &store = m_models.store;
    QList<TextSearch::Note> notes;
    notes.reserve(store.tabIDs().size());
    for (const QUuid &id : store.tabIDs()) {
        notes.append({ id, store.text(id) });
    }
    m_models.search.setMatches(m_index.matches(notes, m_models.search.query()), anchor, jump);
    applyHighlightsToActiveTab();
}

void SearchRunner::applyHighlightsToActiveTab()
{
    FindEditor *shown = editor();
    if (!shown) {
        return;
    }
    shown->setFindHighlights(FindHighlights::forShownNote(
        m_models.search, m_models.store.activeTabID(), shown->shownLength()));
}

void SearchRunner::jumpToCurrentMatch(int attempt)
{
    const std::optional<SearchMatch> match = m_models.search.current();
    if (!match) {
        return;
    }
    TabsStore &store = m_models.store;
    if (match->tabID != store.activeTabID() && store.tabIDs().contains(match->tabID)) {
        store.select(match->tabID);
    }
    // The editor takes the tab's text on this turn; the caret is placed on a later one.
    QTimer::singleShot(0, this, [this, match = *match, attempt] { finishJump(match, attempt); });
}

void SearchRunner::finishJump(const SearchMatch &match, int attempt)
{
    FindEditor *shown = editor();
    if (!shown) {
        return;
    }
    const TabsStore &store = m_models.store;
    const QString text = store.text(match.tabID);
    if (!shown->shows(match.tabID, text)) {
        if (attempt < lastJumpAttempt) {
            jumpToCurrentMatch(attempt + 1);
        }
        return;
    }
    // A closed tab's hit, or one the text has since outgrown, leaves the caret alone.
    if (match.tabID != store.activeTabID() || match.location + match.length > text.size()) {
        return;
    }
    shown->placeCaretAtHit(match.location, match.length);
    applyHighlightsToActiveTab();
}

void SearchRunner::closeSearch()
{
    SearchModel &search = m_models.search;
    const std::optional<SearchMatch> last = search.current();
    search.close();
    // Not when the archive opening closed the search: the editor it hides would close it again.
    if (!m_models.archive.isOpen()) {
        m_models.store.requestEditorFocus();
    }
    // Closing has removed the highlights.
    FindEditor *shown = editor();
    if (shown && last && last->tabID == m_models.store.activeTabID()
        && last->location + last->length <= shown->shownLength()) {
        shown->selectRange(last->location, last->length);
    }
}
