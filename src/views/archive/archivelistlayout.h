#pragma once

#include "views/archive/archiveslot.h"

#include <QRectF>

#include <optional>

// Where the archive list puts its rows and the parts of a row, in the list's content coordinates
// (y grows down the whole list, not just the visible part). Rows are 36 high with 2 between
// them, inside an inset of 8.
namespace ArchiveListLayout {

constexpr qreal inset = 8;
constexpr qreal rowHeight = 36;
constexpr qreal rowSpacing = 2;
constexpr qreal slotWidth = 92;
constexpr qreal buttonHeight = 20;
constexpr qreal deleteWidth = 22;
// The text buttons' label inset on either side.
constexpr qreal labelInset = 9;

enum class Part { Row, Reopen, Delete, Confirmation };

struct RowGeometry {
    QRectF row;
    QRectF title;
    QRectF slot;
    QRectF reopen;
    QRectF deleteButton;
    QRectF confirmation;
};

[[nodiscard]] qreal contentHeight(qsizetype rowCount);
[[nodiscard]] QRectF rowRect(qsizetype index, qreal width);
// The row under a point; none in the inset or between rows.
[[nodiscard]] std::optional<qsizetype> rowAt(QPointF point, qreal width, qsizetype rowCount);
// The row's parts, given the widths of the "Reopen" and "Delete?" labels.
[[nodiscard]] RowGeometry rowGeometry(
    const QRectF &row, qreal reopenLabelWidth, qreal confirmationLabelWidth);

// The part of a row under a point, with the row's slot showing what it shows.
[[nodiscard]] Part partAt(const RowGeometry &geometry, QPointF point, ArchiveSlot::Shows shows);

} // namespace ArchiveListLayout
