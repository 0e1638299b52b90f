/*
 * Draws the tinted strip with a round close button at its left and turns mouse input into two
 * signals. A click on the button is passed on as closeClicked. Presses, moves and releases on the
 * strip itself feed m_drag, which decides when a move becomes dragStarted.
 */
#include "views/panelhandlestrip.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int closeDiameter = 16;
constexpr int closeLeading = 12;
// Clicks land in a circle 1.8 times the button, so a quick aim still closes.
constexpr int closeHitDiameter = 29;

class CloseButton final : public QAbstractButton {
public:
    explicit CloseButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        setFixedSize(closeHitDiameter, closeHitDiameter);
        setAccessibleName(QStringLiteral("Close"));
        // A click on the button leaves the keyboard focus where it was.
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
    }

protected:
    // Limits clicks to the circle inside the square widget. The radius is 14.5, so its square is
    // 210.25; the corner point (0, 0) gives 420.5 and misses.
    bool hitButton(const QPoint &pos) const override
    {
        const QPointF d = QPointF(pos) - QRectF(rect()).center();
        return d.x() * d.x() + d.y() * d.y() <= closeHitDiameter * closeHitDiameter / 4.0;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QRectF circle(0, 0, closeDiameter, closeDiameter);
        circle.moveCenter(QRectF(rect()).center());
        painter.setPen(QPen(QColor(0, 0, 0, 38), 0.5));
        painter.setBrush(QColor(248, 198, 102));
        // Inset by half the 0.5 pen width, so the outline stays within the 16-pixel circle.
        painter.drawEllipse(circle.adjusted(0.25, 0.25, -0.25, -0.25));
        painter.setPen(QPen(QColor(0, 0, 0, 140), 1.4, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = circle.center();
        constexpr qreal arm = 2.6;
        painter.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
        painter.drawLine(c + QPointF(-arm, arm), c + QPointF(arm, -arm));
    }
};

} // namespace

PanelHandleStrip::PanelHandleStrip(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(height);
    auto *layout = new QHBoxLayout(this);
    // The button is wider than its visible circle, so the margin shrinks by the overhang: (29 -
    // 16) / 2 gives 6 in whole numbers, and 12 - 6 leaves a margin of 6.
    const int hitOverhang = (closeHitDiameter - closeDiameter) / 2;
    layout->setContentsMargins(closeLeading - hitOverhang, 0, 0, 0);
    auto *close = new CloseButton(this);
    layout->addWidget(close);
    layout->addStretch();
    connect(close, &QAbstractButton::clicked, this, &PanelHandleStrip::closeClicked);
}

void PanelHandleStrip::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    update();
}

void PanelHandleStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::Text);
    // Replaces whatever opacity the palette's text colour had.
    fill.setAlphaF(0.055f);
    // Only the top corners round: the shape runs on below the strip and is clipped to it.
    QPainterPath shape;
    shape.addRoundedRect(
        QRectF(0, 0, width(), height + m_cornerRadius), m_cornerRadius, m_cornerRadius);
    painter.setClipRect(rect());
    painter.fillPath(shape, fill);
}

void PanelHandleStrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Global coordinates stay comparable even if the window moves under the pointer.
        m_drag.press(event->globalPosition().toPoint());
    }
}

void PanelHandleStrip::mouseMoveEvent(QMouseEvent *event)
{
    // The signal carries the point m_drag returns, not the pointer's present position.
    if (const auto pressedAt = m_drag.move(event->globalPosition().toPoint())) {
        Q_EMIT dragStarted(*pressedAt);
    }
}

// Releasing any button ends the drag tracking, though only the left one starts it.
void PanelHandleStrip::mouseReleaseEvent(QMouseEvent *) { m_drag.release(); }
