#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

// A rounded rectangle with a beak on its bottom edge whose tip points at beakX, the outline of
// the paper picker's card and of the popover's chrome. The beak never reaches into a rounded
// corner; its tip is rounded off tipRounding units back along each side (0 keeps it sharp).
struct BubbleWithBeak {
    qreal cornerRadius = 0;
    qreal beakX = 0;
    QSizeF beakSize;
    qreal tipRounding = 4;

    // beakX clamped to the straight part of the bottom edge of rect; the right bound wins when
    // the rectangle is too narrow for both.
    [[nodiscard]] qreal tipX(const QRectF &rect) const;
    // The closed outline for rect; the beak takes the bottom beakSize.height() of it.
    [[nodiscard]] QPainterPath path(const QRectF &rect) const;
};
