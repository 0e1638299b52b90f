#pragma once

#include <QColor>

#include <optional>

// How one tab chip looks, decided from the tab and the strip's state. Pure.

struct ChipState {
    qint64 colorIndex = 0;
    std::optional<qint64> paperIndex;
    bool active = false;
    bool hovered = false;
    // Present while a search runs: whether the tab holds a match.
    std::optional<bool> matchesSearch;
};

struct ChipTones {
    QColor fill;
    QColor stroke;
    QColor contentMark;
};

// Coloured when the search does not exclude the tab and its paper tone is a palette swatch;
// otherwise neutral (no tone, the literal white tone, an index outside the table).
[[nodiscard]] bool isChipColoured(const ChipState &chip);
[[nodiscard]] ChipTones chipTones(const ChipState &chip);

[[nodiscard]] inline bool isChipDimmed(const ChipState &chip)
{
    return chip.matchesSearch == false;
}
[[nodiscard]] inline bool hasSearchRing(const ChipState &chip)
{
    return chip.matchesSearch == true;
}
[[nodiscard]] inline double chipOpacity(bool dimmed) { return dimmed ? 0.45 : 1.0; }

// 1.08 while dragged (not yet dropped); 1.1 for the active chip while browsing with no drag.
[[nodiscard]] double chipScale(
    bool dragged, bool settling, bool active, bool browsing, bool anyDrag);
