#pragma once

#include <QImage>
#include <QRect>

// The soft shadow under the detached window on a compositing desktop. The window draws it itself,
// in a transparent margin around the panel.

inline constexpr int windowShadowMargin = 18;

// For a window of the given size holding the panel: blurred, cast a little downwards as by light
// from above, within the margin, and clear where the panel lies, so a translucent panel does not
// show its own shadow through.
[[nodiscard]] QImage windowShadowImage(
    const QSize &windowSize, const QRect &panel, qreal cornerRadius, qreal devicePixelRatio);
