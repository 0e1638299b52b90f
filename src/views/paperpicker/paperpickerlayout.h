#pragma once

#include <QColor>
#include <QRectF>

#include <array>
#include <optional>

// The paper picker's pure geometry: the order of its swatches, the grid they sit in, which one a
// point hits, the ring of the chosen one, and where the card goes above the paper button.
// Logical pixels; swatch and card frames are in card coordinates.
namespace PaperPicker {

inline constexpr int columns = 6;
inline constexpr qreal swatchSide = 22;
inline constexpr qreal gridSpacing = 7;
inline constexpr qreal padding = 10;
inline constexpr qreal cornerRadius = 14;
inline constexpr QSizeF beakSize { 20, 9 };
// Between the bubble's bottom edge and the top of the paper button.
inline constexpr qreal gapAboveButton = 14;
// Kept free between the card and the host's side edges.
inline constexpr qreal edgeInset = 8;

// No tone (the base paper, "Cream"), the literal tones, then the swatch tones, in table order.
using Entry = std::optional<qint64>;
inline constexpr int entryCount = 18;
[[nodiscard]] const std::array<Entry, entryCount> &displayOrder();
[[nodiscard]] QString name(Entry entry);

[[nodiscard]] QSizeF cardSize();
[[nodiscard]] QRectF swatchFrame(int position);
// The position in displayOrder of the swatch whose circle holds point.
[[nodiscard]] std::optional<int> swatchAt(const QPointF &point);
// The selected swatch's ring: the tone's swatch darkened, or the base paper darkened for the
// tones without one.
[[nodiscard]] QColor ringColor(Entry entry);

struct Placement {
    QRectF card; // in the host's coordinates
    qreal beakX = 0; // from the card's left edge
};
// Centred over the button and kept edgeInset inside the host's sides, the right one winning when
// both cannot hold; the beak points at the button's centre.
[[nodiscard]] Placement placement(qreal hostWidth, const QRectF &paperButton, const QSizeF &card);

} // namespace PaperPicker
