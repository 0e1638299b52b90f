#pragma once

#include <QPainterPath>
#include <QRegion>
#include <QSize>

// The shape of a note window: square in the popover, rounded in the detached window.
inline constexpr qreal detachedCornerRadius = 14;

// The outline of a rounded window, and the region a window without a compositor keeps.
[[nodiscard]] QPainterPath roundedWindowPath(const QSize &size, qreal radius);
[[nodiscard]] QRegion shapeMask(const QPainterPath &outline);
