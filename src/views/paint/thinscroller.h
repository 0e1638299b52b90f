#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

class QAbstractScrollArea;
class QScrollBar;

// The pill a thin scroller paints for a bar of the given size and scroll state: 5 px wide at the
// right, 2 px short of the knob at each end; none when the knob would be 8 px tall or less, or
// when everything fits. Pure, in logical pixels.
[[nodiscard]] std::optional<QRectF> thinScrollerPill(
    const QSize &barSize, int minimum, int maximum, int pageStep, int value);

// A slim overlay scroller for a scroll area: 8 px wide, no track, a small rounded knob in the
// text colour at 25 %, floating over the content and hidden while the text fits. It mirrors the
// area's own (hidden) vertical scroll bar, so the area keeps doing the scrolling.
class ThinScroller final : public QWidget {
    Q_OBJECT

public:
    static constexpr int barWidth = 8;

    explicit ThinScroller(QAbstractScrollArea *area);

    // Where a press grabs the knob, in this widget's coordinates; none while nothing scrolls.
    [[nodiscard]] std::optional<QRect> knobRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followArea();
    [[nodiscard]] std::optional<QRectF> pill() const;

    QPointer<QScrollBar> m_bar;
    std::optional<qreal> m_dragOffset;
};
