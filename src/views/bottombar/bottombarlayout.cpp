#include "views/bottombar/bottombarlayout.h"

#include <algorithm>

namespace {

using namespace BottomBarMetrics;

constexpr int endMargin = 8;
constexpr int spacing = 7;
constexpr int gripMinimum = 4;
// Items in the row: copy, smaller, larger, paper, grip, archive, grip, transform group.
constexpr int rowItems = 8;
// What a squeezed compact row may take from the transform words' padding, 6 down to 2 a side.
constexpr int squeezablePadding = 4 * 2 * 4;

// Extra space before the smaller-text and paper buttons.
constexpr int groupGap(bool compact) { return compact ? 7 : 14; }
// Space between the transform buttons.
constexpr int transformGap(bool compact) { return compact ? 4 : 7; }

int copyWidth(bool compact, const BarWordWidths &words)
{
    if (compact) {
        return pillSide;
    }
    return 2 * wordPadding(false) + copyIconSide + copyWordGap + words.copy;
}

int transformWidth(bool compact, int word) { return 2 * wordPadding(compact) + word; }

int transformGroupWidth(bool compact, const BarWordWidths &words)
{
    int width = transformGap(compact) * (int(words.transforms.size()) - 1);
    for (const int word : words.transforms) {
        width += transformWidth(compact, word);
    }
    return width;
}

} // namespace

int bottomBarIdealWidth(bool compact, const BarWordWidths &words)
{
    constexpr int squarePills = 4; // smaller, larger, paper, archive
    return 2 * endMargin + spacing * (rowItems - 1) + 2 * groupGap(compact)
        + copyWidth(compact, words) + squarePills * pillSide + 2 * gripMinimum
        + transformGroupWidth(compact, words);
}

BottomBarLayout bottomBarLayout(int barWidth, const BarWordWidths &words)
{
    BottomBarLayout layout;
    const bool compact = bottomBarIdealWidth(false, words) > barWidth;
    layout.compact = compact;
    const int ideal = bottomBarIdealWidth(compact, words);
    const int free = std::max(0, barWidth - ideal);
    // A font wider than the one the row was drawn for may not fit even the compact row into the
    // narrowest window: the transform words give up some padding, then the grips their minimum
    // (last, as they drag the detached window).
    const int deficit = std::max(0, ideal - barWidth);
    const int paddingSqueeze = std::min(deficit, squeezablePadding);
    const int gripSqueeze = std::min(deficit - paddingSqueeze, 2 * gripMinimum);
    const int pillTop = (height - pillSide) / 2;

    int x = endMargin;
    const auto place = [&](BarButton which, int width) {
        layout.buttons[static_cast<std::size_t>(which)] = QRect(x, pillTop, width, pillSide);
        x += width;
    };
    const auto placeGrip = [&](int index, int width) {
        layout.grips[static_cast<std::size_t>(index)] = QRect(x, 0, width, height);
        x += width;
    };

    place(BarButton::Copy, copyWidth(compact, words));
    x += spacing + groupGap(compact);
    place(BarButton::SmallerText, pillSide);
    x += spacing;
    place(BarButton::LargerText, pillSide);
    x += spacing + groupGap(compact);
    place(BarButton::Paper, pillSide);
    x += spacing;
    placeGrip(0, gripMinimum + free / 2 - gripSqueeze / 2);
    x += spacing;
    place(BarButton::Archive, pillSide);
    x += spacing;
    placeGrip(1, gripMinimum + free - free / 2 - (gripSqueeze - gripSqueeze / 2));
    x += spacing;
    const BarButton transforms[] = { BarButton::UpperCase, BarButton::SentenceCase,
        BarButton::LowerCase, BarButton::RemoveLineBreaks };
    const int count = int(std::size(transforms));
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            x += transformGap(compact);
        }
        const int squeeze = paddingSqueeze / count + (i < paddingSqueeze % count ? 1 : 0);
        place(transforms[i], transformWidth(compact, words.transforms[std::size_t(i)]) - squeeze);
    }
    return layout;
}
