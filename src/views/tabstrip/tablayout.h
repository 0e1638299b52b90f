#pragma once

#include <QRectF>

#include <optional>

// Where the parts of the tab strip go for a strip width and a number of tabs. Pure, in logical
// pixels, with the strip's top left at the origin.

struct TabLayout {
    // Between neighbouring chips, and at both ends of the band inside its edges.
    static constexpr double chipGap = 7;
    static constexpr double bandInset = 3;

    double side = 24; // of every square chip
    double areaWidth = 0; // of the band of chips
    bool showsArrows = false;
    friend bool operator==(const TabLayout &, const TabLayout &) = default;
};

// All chips at the largest side that fits (16 to 24); when not even side 16 fits, room is made
// for the two band arrows and the band scrolls.
[[nodiscard]] TabLayout tabLayout(double barWidth, qsizetype tabCount);

struct TabStripFrames {
    static constexpr double height = 40;

    QRectF closePadding; // the close button with its padding, full height
    QRectF closeButton; // the visible circle
    std::optional<QRectF> leftArrow;
    QRectF band;
    std::optional<QRectF> rightArrow;
    QRectF plusButton;
    QRectF filler; // the remaining width; empty when there is none
};

[[nodiscard]] TabStripFrames tabStripFrames(double barWidth, const TabLayout &layout);

// A press on the close button counts within a circle 1.8 times its size.
[[nodiscard]] bool closeButtonHit(const TabStripFrames &frames, const QPointF &pos);
