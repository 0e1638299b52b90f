#pragma once

#include "views/tabstrip/chiplook.h"

#include <QPainterPath>
#include <QRectF>

class QPainter;

// Draws the parts of the tab strip where its layout put them. Antialiased painter expected.
namespace TabStripPainter {

// The shapes shared by every chip of one side, built once per repaint.
struct ChipShapes {
    explicit ChipShapes(double chipSide);

    double side;
    QPainterPath plate; // centred on the origin
    QPainterPath ring;
};

struct Chip {
    QPointF centre;
    double scale = 1;
    double opacity = 1;
    ChipTones tones;
    bool contentMark = false;
    bool searchRing = false;
};

void paintChip(QPainter &painter, const ChipShapes &shapes, const Chip &chip);
void paintCloseButton(QPainter &painter, const QRectF &circle);
// direction -1 points left, +1 right.
void paintChevron(QPainter &painter, const QRectF &frame, int direction, const QColor &colour);
void paintPlus(QPainter &painter, const QRectF &frame, const QColor &colour);

} // namespace TabStripPainter
