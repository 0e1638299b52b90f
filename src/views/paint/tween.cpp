/*
 * Stores only the ends, start time and curve of an animation and computes the number when asked;
 * nothing here ticks, so the owner must keep calling value() with its own clock.
 */
#include "views/paint/tween.h"

#include <QEasingCurve>

void Tween::jumpTo(double value)
{
    m_from = m_to = value;
    m_duration = 0;
}

void Tween::animateTo(double value, qint64 now, int durationMs, const QEasingCurve &curve)
{
    if (durationMs <= 0) {
        jumpTo(value);
        return;
    }
    // Read before the fields below change: value() still needs the old target, start and curve.
    m_from = this->value(now);
    m_to = value;
    m_start = now;
    m_duration = durationMs;
    m_curve = &curve;
}

double Tween::value(qint64 now) const
{
    if (m_duration <= 0 || now >= endsAt()) {
        return m_to;
    }
    const double progress = double(qMax<qint64>(now - m_start, 0)) / m_duration;
    return m_from + (m_to - m_from) * m_curve->valueForProgress(progress);
}
