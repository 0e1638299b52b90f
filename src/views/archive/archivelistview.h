#pragma once

#include "store/archivednote.h"
#include "views/archive/archivelistlayout.h"
#include "views/archive/archiveslot.h"

#include <QAbstractScrollArea>
#include <QDateTime>
#include <QList>

#include <functional>

// The scrolling list of the archive panel: one painted row per closed note with its title and,
// in the trailing slot, its closing date or, under the pointer, Reopen and delete, and after
// delete the question "Delete?". Only the rows in view are drawn, so a long archive costs no more
// than a short one.
//
// From the keyboard: Up and Down move the row that shows its buttons, Return reopens it, Delete
// asks and a second Delete confirms.
//
// Signals: reopenRequested and deleteConfirmed carry the entry whose button was clicked.
class ArchiveListView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ArchiveListView(QWidget *parent = nullptr);

    // Shows these entries, with no question asked; the list stays scrolled where it was and the
    // hovered row keeps its place.
    void setNotes(const QList<ArchivedNote> &notes);
    void scrollToTop();
    [[nodiscard]] const QList<ArchivedNote> &notes() const { return m_notes; }
    // Today's date for the date labels is read from here (the clock by default).
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    // The geometry of a row in viewport coordinates, for tests and tooltips.
    [[nodiscard]] ArchiveListLayout::RowGeometry rowGeometry(qsizetype index) const;
    [[nodiscard]] ArchiveSlot::Shows slotShows(qsizetype index) const;
    // What a row's date label reads.
    [[nodiscard]] QString dateLabel(qsizetype index) const;
    // The row's two actions, as its buttons do them (a delete asks no more: it was asked for by
    // name, through assistive technology).
    void reopenNote(qsizetype index);
    void deleteNote(qsizetype index);

Q_SIGNALS:
    void reopenRequested(const ArchivedNote &note);
    void deleteConfirmed(const ArchivedNote &note);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Hit {
        qsizetype index;
        ArchiveListLayout::Part part;
    };
    [[nodiscard]] std::optional<Hit> hitAt(QPointF point) const;
    [[nodiscard]] QFont labelFont(qreal size, QFont::Weight weight) const;
    void hoverAt(const std::optional<QPointF> &point);
    void updateScrollRange();
    void stepHover(int step);
    [[nodiscard]] std::optional<qsizetype> hoveredIndex() const;
    void paintRow(QPainter &painter, qsizetype index);
    void paintSlot(QPainter &painter, const ArchiveListLayout::RowGeometry &geometry,
        const ArchivedNote &note, ArchiveSlot::Shows shows);
    [[nodiscard]] bool showToolTip(const QPoint &point, const QPoint &globalPoint);

    QList<ArchivedNote> m_notes;
    ArchiveSlot m_slot;
    std::function<QDateTime()> m_now;
    std::optional<Hit> m_pressed;
};
