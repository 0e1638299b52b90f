#pragma once

#include "views/notemodels.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class ArchiveListView;
class QLabel;
class SymbolButton;
struct ArchivedNote;

// The panel of recently closed notes, shown in place of the editor while the archive is open:
// a header with the count and a close button over the list of closed notes, newest first, or an
// explanation while there are none. Each time it is shown it reads the archive anew and starts
// with no row hovered. Reopen adds a tab holding the note and closes the panel (a file that
// holds no text to show opens in the desktop's text editor instead); a confirmed delete erases
// every archived copy of the note's text and reads the archive again.
class ArchiveView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int headerHeight = 40;

    explicit ArchiveView(NoteModels models, QWidget *parent = nullptr);

    // Today's date for the rows' date labels is read from here (the clock by default).
    void setClock(std::function<QDateTime()> now);

    [[nodiscard]] ArchiveListView *list() const { return m_list; }
    [[nodiscard]] QLabel *count() const { return m_count; }
    [[nodiscard]] SymbolButton *closeButton() const { return m_close; }
    [[nodiscard]] QWidget *emptyState() const { return m_empty; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    [[nodiscard]] QWidget *makeHeader();
    [[nodiscard]] QWidget *makeEmptyState();
    void reload();
    void reopen(const ArchivedNote &note);
    void erase(const ArchivedNote &note);
    void applyColours();

    NoteModels m_models;
    QLabel *m_title = nullptr;
    QLabel *m_count = nullptr;
    SymbolButton *m_close = nullptr;
    QLabel *m_emptyTitle = nullptr;
    QLabel *m_emptyDetail = nullptr;
    QWidget *m_empty = nullptr;
    ArchiveListView *m_list = nullptr;
};
