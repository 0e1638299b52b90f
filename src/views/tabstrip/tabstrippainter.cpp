/*
 * Paints the pieces of the strip with the painter it is handed. ChipShapes holds outlines centred
 * on the origin, and paintChip moves, scales and fades the painter before drawing them, so one set
 * of paths serves chips at different places and sizes. The line glyphs are built around their
 * frame's centre and go through strokeGlyph. paintChip restores the painter afterwards, while
 * paintCloseButton leaves its pen and brush set.
 */
#include "views/tabstrip/tabstrippainter.h"

#include "views/paint/continuouscorners.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr qreal plateRadius = 6;
constexpr qreal plateStroke = 1.5;
constexpr qreal markThickness = 1.5;
constexpr qreal markSpacing = 3;
constexpr qreal ringOutset = 2;
constexpr qreal ringRadius = 8;
constexpr qreal ringBorder = 1.5;
const QColor ringColour(240, 170, 60);

const QColor closeFill(248, 198, 102);
constexpr qreal closeBorder = 0.5;

QPainterPath centredSquare(qreal side, qreal radius)
{
    return continuousRoundedRect({ -side / 2, -side / 2, side, side }, radius);
}

void strokeGlyph(QPainter &painter, const QColor &colour, qreal width,
    std::initializer_list<std::pair<QPointF, QPointF>> lines)
{
    // One path, stroked once: a translucent glyph must not darken where its strokes cross or meet.
    QPainterPath path;
    for (const auto &[from, to] : lines) {
        path.moveTo(from);
        path.lineTo(to);
    }
    painter.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace

namespace TabStripPainter {

// With a side of 24 the ring's path is 24 + 4 - 1.5 = 26.5 wide. Its pen adds 0.75 on each side,
// so the painted edge is 28 wide, 2 beyond the chip all round; the radius shrinks by the same
// 0.75, to 7.25.
ChipShapes::ChipShapes(double chipSide)
    : side(chipSide)
    , plate(centredSquare(chipSide, plateRadius))
    // The ring's border lies inside its outline, which stands 2 beyond the chip.
    , ring(centredSquare(chipSide + 2 * ringOutset - ringBorder, ringRadius - ringBorder / 2))
{
}

void paintChip(QPainter &painter, const ChipShapes &shapes, const Chip &chip)
{
    painter.save();
    painter.translate(chip.centre);
    painter.scale(chip.scale, chip.scale);
    painter.setOpacity(chip.opacity);

    painter.setPen(QPen(chip.tones.stroke, plateStroke));
    painter.setBrush(chip.tones.fill);
    painter.drawPath(shapes.plate);

    if (chip.contentMark) {
        // Round caps add half the thickness at each end, so the line itself is shortened by one
        // thickness: a side of 24 gives a length of 12, drawn from -5.25 to 5.25. Sides under 18
        // keep a length of 6.
        const qreal length = std::max(shapes.side - 12, 6.0);
        painter.setPen(QPen(chip.tones.contentMark, markThickness, Qt::SolidLine, Qt::RoundCap));
        const qreal half = (length - markThickness) / 2;
        // Lines at -4.5, 0 and 4.5, which leaves gaps of 3 between strokes 1.5 thick.
        for (const qreal y : { -(markThickness + markSpacing), 0.0, markThickness + markSpacing }) {
            painter.drawLine(QPointF(-half, y), QPointF(half, y));
        }
    }

    if (chip.searchRing) {
        painter.setPen(QPen(ringColour, ringBorder));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shapes.ring);
    }
    painter.restore();
}

void paintCloseButton(QPainter &painter, const QRectF &circle)
{
    painter.setPen(QPen(QColor(0, 0, 0, 38), closeBorder));
    painter.setBrush(closeFill);
    // The pen straddles the outline, so half its width inwards keeps the border inside the circle.
    const qreal inset = closeBorder / 2;
    painter.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
    // The cross of a 7 px bold glyph.
    constexpr qreal arm = 2.4;
    const QPointF c = circle.center();
    strokeGlyph(painter, QColor(0, 0, 0, 140), 1.4,
        { { c + QPointF(-arm, -arm), c + QPointF(arm, arm) },
            { c + QPointF(-arm, arm), c + QPointF(arm, -arm) } });
}

void paintChevron(QPainter &painter, const QRectF &frame, int direction, const QColor &colour)
{
    // A 10 px semibold chevron: 3.5 wide, 7 high.
    const QPointF c = frame.center();
    const QPointF tip = c + QPointF(1.75 * direction, 0);
    // Only the x of this point is used; the two ends take their y from the centre. Around (10, 10)
    // pointing right, the tip is at x 11.75 and the ends are at x 8.25, y 6.5 and 13.5.
    const QPointF back(c.x() - 1.75 * direction, 0);
    strokeGlyph(painter, colour, 1.6,
        { { QPointF(back.x(), c.y() - 3.5), tip }, { tip, QPointF(back.x(), c.y() + 3.5) } });
}

void paintPlus(QPainter &painter, const QRectF &frame, const QColor &colour)
{
    // An 11 px medium plus, drawn as the bottom bar's plus icon is.
    constexpr qreal arm = 4;
    const QPointF c = frame.center();
    strokeGlyph(painter, colour, 1.6,
        { { c - QPointF(arm, 0), c + QPointF(arm, 0) },
            { c - QPointF(0, arm), c + QPointF(0, arm) } });
}

} // namespace TabStripPainter
