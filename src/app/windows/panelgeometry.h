#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Where the two note panels go on screen and what shape they have. Pure, in logical pixels.

inline constexpr QSize defaultPanelSize { 390, 440 };

// The stored size when both values are positive, otherwise the default: one bad value discards
// both. A stored size below the note panel's minimum grows to it: smaller would clip it.
[[nodiscard]] QSize rememberedPanelSize(double width, double height);

// True when the frame overlaps none of the screens' available areas (a single pixel is enough
// to stay on screen); true with no screens at all.
[[nodiscard]] bool windowIsOffscreen(const QRect &frame, const QList<QRect> &availableAreas);

// A frame of the given size centred in the available area; one too large for it starts at the
// area's top left.
[[nodiscard]] QRect centredFrame(const QSize &size, const QRect &available);

// The edges a press at pos grabs for resizing a window of the given size; the rounded corners of
// the detached window grab two.
[[nodiscard]] Qt::Edges resizeEdgesAt(const QPoint &pos, const QSize &size);
// The same, except inside the rectangles the content keeps for its own dragging (the scroll
// knob, which lies under the right edge's grip): there the content wins.
[[nodiscard]] Qt::Edges resizeEdgesAt(
    const QPoint &pos, const QSize &size, const QList<QRect> &keptByContent);
