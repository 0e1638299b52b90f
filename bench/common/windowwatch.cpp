/*
 * Helpers that look at a program from outside, through X requests and /proc, and the statistics
 * for the numbers gathered. They keep no state of their own: what links them is the connection's
 * event queue, which watchRoot() fills and which dropPendingEvents() and waitForMappedWindow()
 * empty. An event read by one of them is gone for any other reader of the same connection. The
 * window queries each wait for a server reply and answer false when none comes, as for a window
 * already destroyed.
 */
#include "windowwatch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <poll.h>

namespace WindowWatch {

void watchRoot(xcb_connection_t *connection, xcb_window_t root)
{
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Replaces the mask this client had on the root before; the masks of other clients, such as
    // the window manager, stay.
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
}

void dropPendingEvents(xcb_connection_t *connection)
{
    // Takes only what has arrived and never waits, so an event still on its way can turn up later.
    while (xcb_generic_event_t *stale = xcb_poll_for_event(connection)) {
        std::free(stale);
    }
}

bool hasSize(xcb_connection_t *connection, xcb_window_t window, uint16_t width, uint16_t height)
{
    xcb_get_geometry_reply_t *geometry
        = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const bool matches = geometry && geometry->width == width && geometry->height == height;
    std::free(geometry);
    return matches;
}

bool isEmbedded(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_query_tree_reply_t *tree
        = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    // A top-level window has the root as its parent. The frame of a window manager counts as
    // embedding too.
    const bool embedded = tree && tree->parent != tree->root;
    std::free(tree);
    return embedded;
}

namespace {

bool isViewable(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    // Viewable needs every ancestor to be mapped as well, not just the window itself.
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return viewable;
}

} // namespace

// Needs watchRoot() first, for without it no creation is reported. Events of other kinds are read
// and dropped, and matches must hold a function, unlike in FrameWatch, where it may be empty.
std::optional<xcb_window_t> waitForMappedWindow(xcb_connection_t *connection,
    Clock::time_point deadline, const std::function<bool(xcb_window_t)> &matches)
{
    pollfd entry { xcb_get_file_descriptor(connection), POLLIN, 0 };
    while (Clock::now() < deadline) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            ::poll(&entry, 1, 100);
            continue;
        }
        const uint8_t type = event->response_type & ~0x80;
        std::optional<xcb_window_t> found;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_window_t window
                = reinterpret_cast<xcb_create_notify_event_t *>(event)->window;
            // The window's own mask still reports the map after a window manager has reparented
            // it. No flush is needed, since isViewable() waits for a reply and so sends this
            // request first.
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
            // It may have been mapped before the mask took effect.
            if (isViewable(connection, window) && matches(window)) {
                found = window;
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            if (matches(window)) {
                found = window;
            }
        }
        // found holds a copy of the window's id, so the event can go before the return.
        std::free(event);
        if (found) {
            return found;
        }
    }
    return std::nullopt;
}

double residentMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // Skips the six characters of the label; strtod() passes over the blanks and stops at
            // the unit. "VmRSS: 51200 kB" gives 50.
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
        }
    }
    // Also the answer for a process that has ended, so 0 means not measured.
    return 0;
}

// Sorts its own copy, so the caller's order stays. values must not be empty. 4, 1, 3, 2 sorts to
// 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Picks a measured value and never interpolates: for 10 values and 0.95, ceil(9.5) - 1 = 9 is the
// largest. values must not be empty and fraction must be above 0.
double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const std::size_t index
        = std::min(values.size() - 1, std::size_t(std::ceil(fraction * double(values.size())) - 1));
    return values[index];
}

} // namespace WindowWatch
