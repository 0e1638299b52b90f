/*
 * Computes the picker's geometry and colours from the constants in the header and the palette's
 * tone table, without touching a widget. A swatch is known by its position, which displayOrder()
 * turns into a tone entry and swatchFrame() into a place in the grid; hit testing goes back from a
 * point to a position.
 */
#include "views/paperpicker/paperpickerlayout.h"

#include "store/palette.h"
#include "views/paint/colors.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>

namespace PaperPicker {

namespace {

    constexpr double ringDarkening = 0.58;
    // Rounds up so that a partly filled last row counts: (18 + 6 - 1) / 6 = 3.
    constexpr int rows = (entryCount + columns - 1) / columns;

    std::array<Entry, entryCount> buildDisplayOrder()
    {
        std::array<Entry, entryCount> order;
        std::size_t next = 1; // order[0] stays empty: the base paper
        // Two passes over the table, literal tones first, keep the table's order within each
        // group.
        for (const bool literal : { true, false }) {
            for (int index = 0; index < Palette::paperToneCount; ++index) {
                const bool isLiteral = !Palette::paperTones[std::size_t(index)].tone.swatch;
                if (isLiteral == literal) {
                    // The array has entryCount slots and the first is taken, so the table must
                    // hold exactly entryCount - 1 tones.
                    order[next++] = index;
                }
            }
        }
        return order;
    }

} // namespace

const std::array<Entry, entryCount> &displayOrder()
{
    static const std::array<Entry, entryCount> order = buildDisplayOrder();
    return order;
}

QString name(Entry entry)
{
    // An empty entry must not be dereferenced, and one without a tone has no table row; both get
    // the base paper's name.
    if (const auto tone = Palette::paperTone(entry); tone && entry) {
        return QCoreApplication::translate(
            "PaperTone", Palette::paperTones[std::size_t(*entry)].name);
    }
    return QCoreApplication::translate("PaperTone", "Cream");
}

// With the present constants: 6 * 22 + 5 * 7 + 2 * 10 = 187 wide, and 3 * 22 + 2 * 7 + 2 * 10 + 9
// = 109 high, the last 9 for the beak.
QSizeF cardSize()
{
    const qreal grid = columns * swatchSide + (columns - 1) * gridSpacing;
    const qreal gridHeight = rows * swatchSide + (rows - 1) * gridSpacing;
    return { grid + 2 * padding, gridHeight + 2 * padding + beakSize.height() };
}

// Position 7 is column 1, row 1, so its frame starts at 10 + 29 = 39 both ways.
QRectF swatchFrame(int position)
{
    const int column = position % columns;
    const int row = position / columns;
    return { padding + column * (swatchSide + gridSpacing),
        padding + row * (swatchSide + gridSpacing), swatchSide, swatchSide };
}

std::optional<int> swatchAt(const QPointF &point)
{
    for (int position = 0; position < entryCount; ++position) {
        const QRectF frame = swatchFrame(position);
        const QPointF d = point - frame.center();
        // Compares squares to spare the root: the radius is 11, so the limit is 121. The gaps
        // between circles hit nothing.
        if (d.x() * d.x() + d.y() * d.y() <= swatchSide * swatchSide / 4) {
            return position;
        }
    }
    return std::nullopt;
}

QColor ringColor(Entry entry)
{
    const auto tone = Palette::paperTone(entry);
    if (tone && tone->swatch) {
        return darkSwatchColor(*tone->swatch, ringDarkening);
    }
    const Palette::RGB &base = Palette::basePaperRGB;
    return displayColor(
        { base.red * ringDarkening, base.green * ringDarkening, base.blue * ringDarkening });
}

Placement placement(qreal hostWidth, const QRectF &paperButton, const QSizeF &card)
{
    // The outer min lets the right edge win. In a host 300 wide with the button's centre at 280, a
    // card of 187 would start at 186.5 but is held at 300 - 187 - 8 = 105, and the beak goes to
    // 280 - 105 = 175.
    const qreal left = std::min(hostWidth - card.width() - edgeInset,
        std::max(paperButton.center().x() - card.width() / 2, edgeInset));
    const qreal top = paperButton.top() - card.height() - gapAboveButton;
    return { QRectF(QPointF(left, top), card), paperButton.center().x() - left };
}

} // namespace PaperPicker
