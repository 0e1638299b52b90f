/*
 * Draws a switch whose whole picture follows one number, m_position, from 0 for off to 1 for on.
 * The toggled signal starts an animation that moves this number and repaints at each step, while
 * showChecked sets it directly. toggleSwitchParts turns the number and the widget's size into the
 * rectangles that paintEvent fills.
 */
#include "app/settings/toggleswitch.h"

#include "app/settings/keyboardfocus.h"
#include "views/paint/labelcolors.h"
#include "views/paint/motion.h"

#include <QFocusEvent>
#include <QPainter>

namespace {

constexpr qreal knobInset = 2;
constexpr qreal focusRingWidth = 3;
constexpr int slideMs = 150;

} // namespace

// Centres the track in the given size and places the knob along it. With the 32 by 18 track the
// knob is 18 - 4 = 14 wide and travels 32 - 4 - 14 = 14, so its left edge lies 2 px inside the
// track when off and 16 px when on. Positions outside 0 to 1 are clamped.
ToggleSwitchParts toggleSwitchParts(const QSizeF &size, qreal position)
{
    QRectF track(QPointF(0, 0), QSizeF(ToggleSwitch::trackSize));
    track.moveCenter(QRectF(QPointF(0, 0), size).center());
    const qreal diameter = track.height() - 2 * knobInset;
    const qreal travel = track.width() - 2 * knobInset - diameter;
    const QRectF knob(track.left() + knobInset + travel * std::clamp<qreal>(position, 0, 1),
        track.top() + knobInset, diameter, diameter);
    return { track, knob };
}

ToggleSwitch::ToggleSwitch(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_slide.setEasingCurve(Motion::easeOut());
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_position = value.toReal();
        update();
    });
    connect(this, &QAbstractButton::toggled, this, &ToggleSwitch::slideTo);
}

QSize ToggleSwitch::sizeHint() const
{
    // Room for the focus ring around the track.
    const int ring = int(focusRingWidth);
    // The 32 by 18 track with 3 px on each side gives 38 by 24.
    return trackSize + QSize(2 * ring, 2 * ring);
}

void ToggleSwitch::showChecked(bool checked)
{
    // Blocking the signals also keeps toggled from reaching slideTo, so the position has to be set
    // by hand below.
    const QSignalBlocker blocker(this);
    setChecked(checked);
    // A slide still under way would overwrite the position at its next step.
    m_slide.stop();
    m_position = checked ? 1 : 0;
    update();
}

void ToggleSwitch::slideTo(bool checked)
{
    m_slide.stop();
    m_slide.setDuration(Motion::duration(slideMs));
    // Starts from where the knob is now, so a switch toggled back in the middle of a slide turns
    // round without a jump.
    m_slide.setStartValue(m_position);
    m_slide.setEndValue(checked ? 1.0 : 0.0);
    // With a duration of 0 there is nothing to animate: the knob goes straight to its end.
    if (m_slide.duration() == 0) {
        m_position = checked ? 1 : 0;
        update();
        return;
    }
    m_slide.start();
}

bool ToggleSwitch::hitButton(const QPoint &pos) const { return rect().contains(pos); }

void ToggleSwitch::focusInEvent(QFocusEvent *event)
{
    m_showsFocusRing = isKeyboardFocusReason(event->reason());
    QAbstractButton::focusInEvent(event);
}

void ToggleSwitch::focusOutEvent(QFocusEvent *event)
{
    m_showsFocusRing = false;
    QAbstractButton::focusOutEvent(event);
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        // Applies to everything painted after it, so track and knob fade together.
        painter.setOpacity(0.4);
    }
    const ToggleSwitchParts parts = toggleSwitchParts(size(), m_position);
    const qreal radius = parts.track.height() / 2;
    const QPalette &colours = palette();

    if (m_showsFocusRing && hasFocus()) {
        QColor ring = colours.color(QPalette::Highlight);
        ring.setAlphaF(0.5F);
        painter.setPen(QPen(ring, focusRingWidth));
        painter.setBrush(Qt::NoBrush);
        // A stroke is centred on its path: moved out by half its width, 1.5 px, the ring runs from
        // the track's edge to 3 px outside it, just the room sizeHint leaves.
        const qreal grow = focusRingWidth / 2;
        painter.drawRoundedRect(
            parts.track.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
    }

    // The off track is a faint wash of the text colour; the accent fades in as the knob moves.
    const QColor off = LabelColors::text(colours, 0.14);
    QColor on = colours.color(QPalette::Highlight);
    // At 0 only the wash below shows; at 1 the accent covers it fully.
    on.setAlphaF(float(m_position));
    painter.setPen(Qt::NoPen);
    painter.setBrush(off);
    painter.drawRoundedRect(parts.track, radius, radius);
    painter.setBrush(on);
    painter.drawRoundedRect(parts.track, radius, radius);

    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(parts.knob);
}
