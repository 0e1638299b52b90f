#pragma once

#include "windowwatch.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <optional>

// Follows the windows of the programs under test: a DAMAGE object on each new top-level window,
// so the first drawing after a map is seen however quickly it follows.
class FrameWatch {
public:
    using Clock = WindowWatch::Clock;
    using Matches = std::function<bool(xcb_window_t)>;

    FrameWatch(xcb_connection_t *connection, xcb_window_t root);
    [[nodiscard]] bool hasDamage() const { return m_damageEvent != 0; }

    struct Times {
        double mappedMs;
        double frameMs;
    };
    // Times from start to the mapping of the first window for which matches() holds (any window
    // when empty) and to its first frame; nothing within the timeout.
    std::optional<Times> waitForFrame(Clock::time_point start, const Matches &matches = {});
    bool waitForUnmap();
    // Reads what is pending without waiting: new windows get their DAMAGE object.
    void settle();

private:
    template <typename Handle> void pump(Clock::time_point deadline, Handle handle);
    void watch(xcb_window_t window);
    void acknowledge(xcb_generic_event_t *event);

    xcb_connection_t *m_connection;
    uint8_t m_damageEvent = 0;
};
