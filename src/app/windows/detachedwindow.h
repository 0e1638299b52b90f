#pragma once

#include <QWidget>

#include <QImage>
#include <QPainterPath>
#include <QRegion>
#include <QTimer>

// The free-standing note window the popover tears off into: frameless, rounded, resizable from
// its edges, moved by its content's drag handles. Built once; closing only hides it. On a
// compositing desktop it draws its own soft shadow in a transparent margin around the panel;
// sizes and places given and reported here are the panel's, without that margin.
//
// Signals: resizeFinished once a resize by the user has ended (the pointer released, or the
// window manager's resize gone quiet), with the new content size; hidden after every hide.
class DetachedWindow final : public QWidget {
    Q_OBJECT

public:
    // A window manager's resize has ended once the size has not changed for this long.
    static constexpr int resizeSettleMs = 300;

    explicit DetachedWindow(QWidget *content, const QSize &contentSize);
    ~DetachedWindow() override;

    // Without a compositor the transparent corners would show black: cut them off instead.
    void setShapedByMask(bool shaped);
    // Only a compositor shows a shadow; the panel keeps its size and place when it comes or goes.
    void setDropsShadow(bool drops);
    // The translucent style: a glass base under the content, blurred behind where the desktop
    // offers it (nearly opaque where not).
    void setGlassLook(bool glass);
    void setBlurredBehind(bool blurred);

    [[nodiscard]] QSize contentSize() const;
    void setContentSize(const QSize &size);
    // The panel on screen, in global coordinates.
    [[nodiscard]] QRect panelGeometry() const;
    void movePanelTo(const QPoint &topLeft);
    // Follows the pointer that is pressing one of the content's drag handles.
    void startMoveWithPointer(const QPoint &pressedAt);
    // Follows a pointer pressed on the popover this window has just replaced.
    void continueMoveFromPopover(const QPoint &pressedAt);
    void centreOnScreen();
    [[nodiscard]] bool isOffscreen() const;
    void setVisible(bool visible) override;

Q_SIGNALS:
    void resizeFinished(const QSize &size);
    void hidden();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handlePointer(QObject *watched, QEvent *event);
    void startResize(Qt::Edges edges, const QPoint &pointer);
    void showEdgeCursor(Qt::Edges edges);
    // In panel coordinates: the content drags these itself, resize grips or not.
    [[nodiscard]] QList<QRect> scrollKnobs() const;
    void updateShape();
    [[nodiscard]] QRect panelRect() const;
    [[nodiscard]] QPainterPath panelOutline() const;
    // The outline as a region, for the mask and the blur; worked out again only for a new size.
    [[nodiscard]] QRegion panelRegion();

    // Where the window was last placed: Qt does not keep a Wayland window's position.
    QPoint m_placedAt;
    bool m_shapedByMask = false;
    int m_shadowMargin = 0;
    bool m_glassLook = false;
    bool m_blurredBehind = false;
    QImage m_shadow; // the margin's shadow, drawn once per size
    QRect m_panelRegionRect; // the panel m_panelRegion was worked out for
    QRegion m_panelRegion;
    bool m_resizing = false;
    Qt::Edges m_cursorEdges; // the edges whose cursor is shown
    // The window manager resizes without telling us when it ends; a short quiet period does.
    QTimer m_resizeSettled;
};
