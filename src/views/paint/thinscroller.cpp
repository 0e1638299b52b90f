/*
 * Lays a narrow widget over the right edge of a scroll area and derives its knob from the area's
 * own scroll bar. Range changes and resizes lead to followArea, which places, shows or hides it;
 * value changes just repaint. Mouse input is written back to the bar, whose valueChanged signal
 * then brings the repaint.
 */
#include "views/paint/thinscroller.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr qreal pillWidth = 5;
constexpr qreal pillInset = 2;
constexpr qreal pillRadius = 2.5;
constexpr qreal smallestKnob = 8;

struct Knob {
    qreal top = 0;
    qreal length = 0;
};

std::optional<Knob> knobFor(const QSize &barSize, int minimum, int maximum, int pageStep, int value)
{
    const qreal range = maximum - minimum;
    // Also keeps the division by range below from dividing by zero.
    if (range <= 0 || barSize.height() <= 0) {
        return std::nullopt;
    }
    const qreal track = barSize.height();
    // The knob takes the page's share of the content. A 200 px track with range 300 and page 100
    // gives 200 * 100 / 400 = 50; at value 150 the top is 150 * 150 / 300 = 75.
    const qreal length = track * pageStep / (range + pageStep);
    const qreal top = (track - length) * (value - minimum) / range;
    return Knob { top, length };
}

std::optional<Knob> knobOf(const QScrollBar *bar, const QSize &barSize)
{
    if (!bar) {
        return std::nullopt;
    }
    return knobFor(barSize, bar->minimum(), bar->maximum(), bar->pageStep(), bar->value());
}

} // namespace

std::optional<QRectF> thinScrollerPill(
    const QSize &barSize, int minimum, int maximum, int pageStep, int value)
{
    const auto knob = knobFor(barSize, minimum, maximum, pageStep, value);
    if (!knob || knob->length <= smallestKnob) {
        return std::nullopt;
    }
    // That knob in an 8 px bar gives a pill at x 3, y 77, 46 px tall.
    return QRectF(barSize.width() - pillWidth, knob->top + pillInset, pillWidth,
        knob->length - 2 * pillInset);
}

ThinScroller::ThinScroller(QAbstractScrollArea *area)
    : QWidget(area)
    , m_bar(area->verticalScrollBar())
{
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroller is in no layout, so it has to watch the area's resizes itself.
    area->installEventFilter(this);
    connect(m_bar, &QScrollBar::rangeChanged, this, &ThinScroller::followArea);
    connect(m_bar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    setCursor(Qt::ArrowCursor);
    followArea();
}

std::optional<QRectF> ThinScroller::pill() const
{
    if (!m_bar) {
        return std::nullopt;
    }
    return thinScrollerPill(
        size(), m_bar->minimum(), m_bar->maximum(), m_bar->pageStep(), m_bar->value());
}

std::optional<QRect> ThinScroller::knobRect() const
{
    const auto knob = knobOf(m_bar, size());
    if (!knob || !isVisible()) {
        return std::nullopt;
    }
    // Grabbing works over the full width, not just on the painted pill.
    return QRectF(0, knob->top, width(), knob->length).toAlignedRect();
}

void ThinScroller::followArea()
{
    const QWidget *area = parentWidget();
    setGeometry(area->width() - barWidth, 0, barWidth, area->height());
    setVisible(m_bar && m_bar->maximum() > m_bar->minimum());
    raise();
    update();
}

bool ThinScroller::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        followArea();
    }
    // The event is only observed; the area still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void ThinScroller::paintEvent(QPaintEvent *)
{
    const auto rect = pill();
    if (!rect) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor colour = palette().color(QPalette::Text);
    colour.setAlphaF(0.25f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(*rect, pillRadius, pillRadius);
}

void ThinScroller::mousePressEvent(QMouseEvent *event)
{
    // A destroyed bar gives no knob, so m_bar is used only after this check.
    const auto knob = knobOf(m_bar, size());
    if (!knob || event->button() != Qt::LeftButton) {
        return;
    }
    const qreal y = event->position().y();
    if (y >= knob->top && y < knob->top + knob->length) {
        // Remembers where in the knob the press landed, so it does not jump to the pointer.
        m_dragOffset = y - knob->top;
        return;
    }
    // A press beside the knob pages towards it and starts no drag.
    m_bar->triggerAction(
        y < knob->top ? QAbstractSlider::SliderPageStepSub : QAbstractSlider::SliderPageStepAdd);
}

void ThinScroller::mouseMoveEvent(QMouseEvent *event)
{
    const auto knob = knobOf(m_bar, size());
    // Without free track the division below would be by zero or less.
    if (!knob || !m_dragOffset || height() <= knob->length) {
        return;
    }
    // Inverts knobFor: grabbed 10 px down and dragged to y 85 in the example there, (85 - 10) /
    // 150 = 0.5, which is value 150. Clamping stops drags past either end.
    const qreal fraction = (event->position().y() - *m_dragOffset) / (height() - knob->length);
    const int range = m_bar->maximum() - m_bar->minimum();
    m_bar->setValue(m_bar->minimum() + qRound(std::clamp(fraction, 0.0, 1.0) * range));
}

void ThinScroller::mouseReleaseEvent(QMouseEvent *) { m_dragOffset.reset(); }
