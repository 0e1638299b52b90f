#pragma once

#include "views/windowdraghandle.h"

#include <QWidget>

// The 40 px strip along the top of a note panel, holding the panel's close button; the rest of it
// is a handle by which the panel is dragged. The tab chips will live here.
class PanelHandleStrip final : public QWidget {
    Q_OBJECT

public:
    static constexpr int height = 40;

    explicit PanelHandleStrip(QWidget *parent = nullptr);

    // The panel's top corners, so the strip's shade stays inside a rounded window.
    void setCornerRadius(qreal radius);

Q_SIGNALS:
    void closeClicked();
    // The pointer was pressed on the handle at pressedAt (global) and moved beyond the drag
    // distance, still pressed.
    void dragStarted(const QPoint &pressedAt);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    WindowDragHandle m_drag;
    qreal m_cornerRadius = 0;
};
