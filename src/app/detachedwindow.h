#pragma once

#include <QWidget>

#include <QTimer>

// The free-standing note window the popover tears off into: frameless, rounded, resizable from
// its edges, moved by its content's drag handles. Built once; closing only hides it.
//
// Signals: resizeFinished once a resize by the user has ended (the pointer released, or the
// window manager's resize gone quiet), with the new content size; hidden after every hide.
class DetachedWindow final : public QWidget {
    Q_OBJECT

public:
    explicit DetachedWindow(QWidget *content, const QSize &size);
    ~DetachedWindow() override;

    // Without a compositor the transparent corners would show black: cut them off instead.
    void setShapedByMask(bool shaped);
    // Follows the pointer that is pressing one of the content's drag handles.
    void startMoveWithPointer(const QPoint &pressedAt);
    // Follows a pointer pressed on the popover this window has just replaced.
    void continueMoveFromPopover(const QPoint &pressedAt);
    void centreOnScreen();
    [[nodiscard]] bool isOffscreen() const;

Q_SIGNALS:
    void resizeFinished(const QSize &size);
    void hidden();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handlePointer(QObject *watched, QEvent *event);
    void startResize(Qt::Edges edges, const QPoint &pointer);
    void showEdgeCursor(Qt::Edges edges);
    // In window coordinates: the content drags these itself, resize grips or not.
    [[nodiscard]] QList<QRect> scrollKnobs() const;
    void updateMask();

    bool m_shapedByMask = false;
    bool m_resizing = false;
    Qt::Edges m_cursorEdges; // the edges whose cursor is shown
    // The window manager resizes without telling us when it ends; a short quiet period does.
    QTimer m_resizeSettled;
};
