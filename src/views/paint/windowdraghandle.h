#pragma once

#include <QPoint>

#include <optional>

// A press on one of the panel's window-drag areas (the tab strip's close-button padding and
// filler, the bottom bar's grips) until it becomes a drag of the window. Widgets feed it their
// left-button press, move and release in global coordinates.
class WindowDragHandle final {
public:
    void press(const QPoint &globalPos) { m_pressedAt = globalPos; }
    // The pressed point, once, when the pointer has moved the drag distance with the button held;
    // the window drag starts from there.
    [[nodiscard]] std::optional<QPoint> move(const QPoint &globalPos);
    void release() { m_pressedAt.reset(); }
    [[nodiscard]] bool isPressed() const { return m_pressedAt.has_value(); }

private:
    std::optional<QPoint> m_pressedAt;
};
