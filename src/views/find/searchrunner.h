#pragma once

#include "text/searchindex.h"
#include "text/searchmodel.h"
#include "views/notemodels.h"

#include <QObject>

#include <functional>

class FindEditor;
class QWidget;

// Runs the search over all notes for the whole run (one, owned by the shell) and shows its
// result in the editor the user sees: it searches again when the query changes (from the caret,
// and jumps) and when a note changes while the find bar is open (keeping the current hit, no
// jump), switches to the tab of the current hit when a jump is asked for, and paints the hits.
//
// The search keeps every note folded between runs, so a keystroke folds again only the note it
// changed; the folded notes are dropped when the find bar closes.
class SearchRunner final : public QObject {
    Q_OBJECT

public:
    explicit SearchRunner(NoteModels models, QObject *parent = nullptr);

    // The editor of the panel on screen, or null while none is shown.
    void setEditorProvider(std::function<FindEditor *()> visibleEditor);
    // Paints the hits again in this panel window's editor each time the window comes on screen.
    void repaintWhenShown(QWidget *window);

    // Searches the query in every note in tab order and paints the shown note's hits. Anchored,
    // the first hit at or after the caret in the shown note becomes current and is jumped to.
    void runSearch(bool anchored);
    // Repaints the shown note's hits from the search model; call it when another editor comes
    // on screen.
    void applyHighlightsToActiveTab();
    // Shows the current hit: selects its tab, then, once the editor shows that tab's text (up to
    // four tries, one event-loop turn apart), puts the caret at the hit's start in view.
    void jumpToCurrentMatch(int attempt = 0);
    // Ends the search and selects the last current hit when it is in the shown note.
    void closeSearch();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] FindEditor *editor() const;
    void search(const std::optional<SearchAnchor> &anchor, bool jump);
    void finishJump(const SearchMatch &match, int attempt);
    void onTabsReordered();

    NoteModels m_models;
    SearchIndex m_index;
    std::function<FindEditor *()> m_visibleEditor;
};
