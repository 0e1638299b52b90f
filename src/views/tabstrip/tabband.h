#pragma once

#include <QRectF>

#include <optional>

// The scrolling band of chips at one moment: where each chip sits, which chip is under a point,
// and where the band scrolls to. Pure; frames are in the strip's coordinates, at rest (without a
// drag's offsets or a chip's scale).
struct TabBand {
    QRectF frame; // the band itself; chips outside it are clipped
    double side = 24;
    qsizetype count = 0;
    double scrollX = 0; // how far the chips are scrolled left

    [[nodiscard]] double pitch() const;
    [[nodiscard]] double contentWidth() const;
    [[nodiscard]] double maximumScrollX() const;
    [[nodiscard]] double clampedScrollX(double x) const;

    [[nodiscard]] QRectF chipFrame(qsizetype position) const;
    // The chip whose square holds pos, when that part of it shows in the band.
    [[nodiscard]] std::optional<qsizetype> indexAt(const QPointF &pos) const;
    // First and last position with any part inside the band; first > last when none shows.
    [[nodiscard]] std::pair<qsizetype, qsizetype> visiblePositions() const;

    // The least scroll that shows the chip whole, with the band's end inset beside it.
    [[nodiscard]] double scrollRevealing(qsizetype position) const;
    // The scroll that puts the chip at the band's leading edge, as far as the band reaches.
    [[nodiscard]] double scrollToLeading(qsizetype position) const;
    // The chip a band arrow pages to (direction -1 left, +1 right): one band-width of chips less
    // one from the chip nearest the leading edge; absent without tabs.
    [[nodiscard]] std::optional<qsizetype> arrowTarget(int direction) const;
};
