/*
 * Passes durations through one process-wide switch and hands out two shared curves, each built on
 * first use. Flipping the switch affects later duration calls, not values already handed out.
 */
#include "views/paint/motion.h"

#include <QEasingCurve>
#include <QPointF>

namespace {

bool instantMotion = false;

QEasingCurve cubicBezier(QPointF first, QPointF second)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // A spline starts at (0, 0) implicitly; ending at (1, 1) completes the progress.
    curve.addCubicBezierSegment(first, second, QPointF(1, 1));
    return curve;
}

} // namespace

int Motion::duration(int ms) { return instantMotion ? 0 : ms; }

void Motion::setInstant(bool instant) { instantMotion = instant; }

const QEasingCurve &Motion::easeOut()
{
    static const QEasingCurve curve = cubicBezier({ 0, 0 }, { 0.58, 1 });
    return curve;
}

const QEasingCurve &Motion::easeInOut()
{
    static const QEasingCurve curve = cubicBezier({ 0.42, 0 }, { 0.58, 1 });
    return curve;
}
