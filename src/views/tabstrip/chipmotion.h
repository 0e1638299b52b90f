#pragma once

#include "views/paint/tween.h"

#include <optional>

class QEasingCurve;

// What moves on a chip and which change animates it how. Pure decisions; the tab strip keeps one
// ChipMotion per tab and retargets it after every change.

struct ChipMotion {
    Tween scale { 1 };
    Tween offset { 0 };
    Tween opacity { 1 };
};

// The changes one update of the strip brings; several can come together.
struct ChipChange {
    bool browsing = false; // isBrowsing flipped
    bool dimming = false; // the search's matches changed
    bool dragStarted = false;
    bool targetChanged = false; // the dragged chip now points at another place
    bool settling = false; // the dragged chip was dropped and glides to its place
};

enum class ChipProperty { Scale, Offset, Opacity };

struct ChipAnimation {
    int durationMs = 0;
    const QEasingCurve *curve = nullptr;
};

// Absent: the property jumps to its new value.
[[nodiscard]] std::optional<ChipAnimation> chipAnimation(
    const ChipChange &change, ChipProperty property, bool dragged);
