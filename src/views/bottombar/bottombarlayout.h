#pragma once

#include <QRect>

#include <array>

// The bottom bar's buttons, left to right.
enum class BarButton {
    Copy,
    SmallerText,
    LargerText,
    Paper,
    Archive,
    UpperCase,
    SentenceCase,
    LowerCase,
    RemoveLineBreaks,
};
inline constexpr int barButtonCount = 9;

// The measured widths of the words on the bar's pills, in the pill font, rounded up.
struct BarWordWidths {
    int copy = 0;
    // "AB", "Ab", "ab", "Remove breaks"
    std::array<int, 4> transforms {};
};

// Where the bar's pills and its two grips (the flexible stretches around the archive button)
// sit in a bar of a given width. Pure, in logical pixels, in bar coordinates.
struct BottomBarLayout {
    bool compact = false;
    std::array<QRect, barButtonCount> buttons;
    std::array<QRect, 2> grips;

    [[nodiscard]] QRect button(BarButton which) const
    {
        return buttons[static_cast<std::size_t>(which)];
    }
};

namespace BottomBarMetrics {
inline constexpr int height = 40;
inline constexpr int pillSide = 24;
inline constexpr int copyIconSide = 15;
inline constexpr int copyWordGap = 4;
// Space on each side of a word on a pill.
[[nodiscard]] constexpr int wordPadding(bool compact) { return compact ? 6 : 9; }
} // namespace BottomBarMetrics

// The width the row needs with its grips at their minimum.
[[nodiscard]] int bottomBarIdealWidth(bool compact, const BarWordWidths &words);
// The full row when it fits the width, else the compact one; the grips share what is left. A
// compact row that does not fit is squeezed: the transform words' padding, then the grips.
[[nodiscard]] BottomBarLayout bottomBarLayout(int barWidth, const BarWordWidths &words);
