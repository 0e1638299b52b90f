/*
 * Computes the archive list's geometry from plain numbers, with no widget or state. Rows sit at a
 * fixed pitch, so rowAt finds one by division instead of a search. A row rectangle from rowRect,
 * shifted or not, goes through rowGeometry to partAt, and all three must use the same coordinates.
 */
#include "views/archive/archivelistlayout.h"

#include <QtMath>

namespace {

constexpr qreal rowPitch = ArchiveListLayout::rowHeight + ArchiveListLayout::rowSpacing;
constexpr qreal horizontalPadding = 10;
// Between title and slot: the row's spacing on both sides of a flexible space of at least 8.
constexpr qreal titleGap = 10 + 8 + 10;
constexpr qreal actionSpacing = 6;

QRectF button(const QRectF &slot, qreal right, qreal width)
{
    return { right - width, slot.center().y() - ArchiveListLayout::buttonHeight / 2, width,
        ArchiveListLayout::buttonHeight };
}

} // namespace

namespace ArchiveListLayout {

qreal contentHeight(qsizetype rowCount)
{
    // The last row has no spacing after it: 3 rows take 16 + 3 * 38 - 2 = 128.
    return rowCount == 0 ? 2 * inset : 2 * inset + static_cast<qreal>(rowCount) * rowPitch - rowSpacing;
}

QRectF rowRect(qsizetype index, qreal width)
{
    return { inset, inset + static_cast<qreal>(index) * rowPitch, qMax(0.0, width - 2 * inset), rowHeight };
}

std::optional<qsizetype> rowAt(QPointF point, qreal width, qsizetype rowCount)
{
    // Points above the first row are turned away here, so the index below cannot be negative. The
    // right edge is tested too because QRectF::contains counts it as inside.
    if (point.y() < inset || point.x() < inset || point.x() >= width - inset) {
        return std::nullopt;
    }
    const auto index = qsizetype(qFloor((point.y() - inset) / rowPitch));
    // The division gives the gap to the row above it: y 45 gives row 0, which ends at 44, so
    // contains rejects it.
    if (index >= rowCount || !rowRect(index, width).contains(point)) {
        return std::nullopt;
    }
    return index;
}

RowGeometry rowGeometry(const QRectF &row, qreal reopenLabelWidth, qreal confirmationLabelWidth)
{
    RowGeometry geometry;
    geometry.row = row;
    // For a row from x 8 to 292, content runs from 18 to 282, the slot from 190 to 282 and the
    // title from 18 to 162.
    const QRectF content = row.adjusted(horizontalPadding, 0, -horizontalPadding, 0);
    geometry.slot = QRectF(content.right() - slotWidth, content.top(), slotWidth, content.height());
    geometry.title = QRectF(content.left(), content.top(),
        qMax(0.0, geometry.slot.left() - titleGap - content.left()), content.height());
    geometry.deleteButton = button(geometry.slot, geometry.slot.right(), deleteWidth);
    geometry.reopen = button(geometry.slot, geometry.deleteButton.left() - actionSpacing,
        reopenLabelWidth + 2 * labelInset);
    // Shares its right edge with the delete button and overlaps it, so partAt has to know which of
    // them is showing.
    geometry.confirmation
        = button(geometry.slot, geometry.slot.right(), confirmationLabelWidth + 2 * labelInset);
    return geometry;
}

Part partAt(const RowGeometry &geometry, QPointF point, ArchiveSlot::Shows shows)
{
    switch (shows) {
    case ArchiveSlot::Shows::Actions:
        if (geometry.reopen.contains(point)) {
            return Part::Reopen;
        }
        return geometry.deleteButton.contains(point) ? Part::Delete : Part::Row;
    case ArchiveSlot::Shows::Confirmation:
        return geometry.confirmation.contains(point) ? Part::Confirmation : Part::Row;
    case ArchiveSlot::Shows::Date:
        break;
    }
    return Part::Row;
}

} // namespace ArchiveListLayout
