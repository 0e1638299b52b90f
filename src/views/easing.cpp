/*
 * Builds both curves as single cubic Bézier segments from (0, 0) to (1, 1), each given by its two
 * control points.
 */
#include "views/easing.h"

#include <QPointF>

namespace {

QEasingCurve cubicBezier(QPointF c1, QPointF c2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
}

} // namespace

namespace Easing {

QEasingCurve easeOut() { return cubicBezier({ 0, 0 }, { 0.58, 1 }); }

QEasingCurve easeInOut() { return cubicBezier({ 0.42, 0 }, { 0.58, 1 }); }

} // namespace Easing
