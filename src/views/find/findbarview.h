#pragma once

#include "views/notemodels.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QSpacerItem;
class QVariantAnimation;
class SymbolButton;

// The one-line find bar shown between the tab strip and the editor while a search is open: the
// field that edits the query on every keystroke, the count of the hits, the previous and next
// step buttons and the close button. It edits the search model only; running the search and
// showing the hits belong to the search runner.
//
// Keys in the field: Return steps to the next hit, Shift+Return to the previous one, Escape asks
// to close. closeRequested is emitted for Escape and for the close button; the owner ends the
// search (SearchRunner::closeSearch). The field takes the focus on every focus request of the
// search model.
//
// The bar's row slides open and shut over 0.14 s (setShown); the layout gives it barHeight.
class FindBarView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int barHeight = 40;

    explicit FindBarView(NoteModels models, QWidget *parent = nullptr);

    // Shows the bar, its height growing to barHeight, or shrinks it away and then hides it.
    void setShown(bool shown);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return { 0, 0 }; }

    [[nodiscard]] QLineEdit *field() const { return m_field; }
    [[nodiscard]] QLabel *counter() const { return m_counter; }
    [[nodiscard]] SymbolButton *previousButton() const { return m_previous; }
    [[nodiscard]] SymbolButton *nextButton() const { return m_next; }
    [[nodiscard]] SymbolButton *closeButton() const { return m_close; }

Q_SIGNALS:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showQuery();
    void showCount();
    void applyColours();

    NoteModels m_models;
    // The bar's content at its full height, uncovered as the bar grows.
    QWidget *m_row;
    QVariantAnimation *m_reveal;
    QSpacerItem *m_glassSpace;
    QLineEdit *m_field;
    QLabel *m_counter;
    SymbolButton *m_previous;
    SymbolButton *m_next;
    SymbolButton *m_close;
};
