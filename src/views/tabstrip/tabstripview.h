#pragma once

#include "views/notemodels.h"
#include "views/paint/tween.h"
#include "views/paint/windowdraghandle.h"
#include "views/tabstrip/chipmotion.h"
#include "views/tabstrip/tabband.h"
#include "views/tabstrip/tabdrag.h"
#include "views/tabstrip/tablayout.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <optional>

class QPainter;
class TabStripCloseButton;
class TabsStore;

// The strip along the top of the note window: the panel's close button, the band of tab chips
// (with arrows when they do not all fit), the plus button and a filler. A click on a chip selects
// its tab on release and takes focus from the editor; dragging a chip sideways reorders the tabs,
// written to the store once the chip has settled. Owns only transient state (hover, press, drag,
// scroll); every lasting change goes through the store.
//
// Signals: closeRequested when the close button is clicked; windowDragStarted when the pointer,
// pressed on the close button's padding or the filler at pressedAt (global), has moved beyond the
// drag distance and is still pressed.
class TabStripView final : public QWidget {
    Q_OBJECT

public:
    TabStripView(NoteModels models, Presentation presentation, QWidget *parent = nullptr);

    // True while the editor does not have keyboard focus and no search is active.
    void setBrowsing(bool browsing);
    // The tabs that hold matches while a search runs; absent without a search.
    void setMatchingTabIDs(std::optional<QSet<QUuid>> ids);

    [[nodiscard]] TabLayout currentLayout() const;
    [[nodiscard]] TabStripFrames frames() const;
    // The band as it shows now, scrolled where it is on its way.
    [[nodiscard]] TabBand band() const;
    [[nodiscard]] const std::optional<QUuid> &draggingTabID() const
    {
        return m_drag.draggingTabID();
    }
    [[nodiscard]] const std::optional<QUuid> &hoveredTabID() const { return m_hoveredTabID; }

    // The active tab's menu, under its chip: the keyboard's way to what a right click offers.
    void showActiveTabMenu();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

Q_SIGNALS:
    void closeRequested();
    void windowDragStarted(const QPoint &pressedAt);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void popUpTabMenu(const QUuid &id, const QPoint &globalPos);
    // A screen reader follows the ring from chip to chip while the strip has the focus.
    void tellFocusedChip();
    friend class TabStripAccessible;

    enum class Part { None, WindowDrag, LeftArrow, RightArrow, Plus, Chip };
    struct Press {
        Part part = Part::None;
        QPointF at;
        QUuid chip;
    };

    [[nodiscard]] Part partAt(const QPointF &pos) const;
    [[nodiscard]] std::optional<QUuid> chipAt(const QPointF &pos) const;
    // The tab's title as its tooltip and its accessible name give it.
    [[nodiscard]] QString shownTitle(const QUuid &id) const;
    [[nodiscard]] qint64 now() const { return m_clock.elapsed(); }

    void onTabsChanged();
    void onActiveTabChanged();
    void onTextChanged(const QUuid &id);
    void tellAssistiveTechnology(QAccessible::Event change);

    // Gives every chip's motion the targets of the current state, animated as the change says.
    void retargetChips(const ChipChange &change);
    void scrollTo(double x, int durationMs);
    void keepScrollInRange();
    void revealActiveChip(int durationMs);
    void paintChips(QPainter &painter, const TabBand &band, qint64 t);
    void keepAnimating(qint64 endsAt);

    void onChipMoved(const QUuid &id, const QPointF &translation);
    void onChipReleased(const QUuid &id);
    void commitDrop();
    void clickButton(Part part);

    TabsStore &m_store;
    Presentation m_presentation;
    TabStripCloseButton *m_closeButton;
    bool m_browsing = false;
    std::optional<QSet<QUuid>> m_matchingTabIDs;

    std::optional<QUuid> m_hoveredTabID;
    std::optional<Press> m_press;
    WindowDragHandle m_windowDrag;
    TabDrag m_drag;
    Tween m_scrollX;
    QHash<QUuid, ChipMotion> m_chipMotions;
    // The chips that showed a content mark when last painted, to repaint only when one flips.
    QSet<QUuid> m_paintedMarks;
    bool m_revealedOnce = false;

    QElapsedTimer m_clock;
    QTimer m_frameTimer;
    qint64 m_animationsEndAt = 0;
    QTimer m_settleTimer;
};
