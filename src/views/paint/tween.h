#pragma once

#include <QtGlobal>

class QEasingCurve;

// One animated number of a painted widget: where it is at a moment of the widget's clock, on its
// way to the last target it was given. Retargeting starts from where it is now, so an animation
// cut short by a newer one never jumps.
class Tween final {
public:
    explicit Tween(double value = 0)
        : m_from(value)
        , m_to(value)
    {
    }

    void jumpTo(double value);
    // A duration of 0 jumps. The curve is kept by reference: pass one of Motion's.
    void animateTo(double value, qint64 now, int durationMs, const QEasingCurve &curve);

    [[nodiscard]] double value(qint64 now) const;
    [[nodiscard]] double target() const { return m_to; }
    // The moment the animation ends (in the past once it has).
    [[nodiscard]] qint64 endsAt() const { return m_start + m_duration; }

private:
    double m_from;
    double m_to;
    qint64 m_start = 0;
    int m_duration = 0;
    const QEasingCurve *m_curve = nullptr;
};
