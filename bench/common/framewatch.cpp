/*
 * Measures how long a window takes from a given start to being mapped and to its first drawing, as
 * seen by an X client. The constructor subscribes to the root window; from then on pump() reads
 * the events, puts a DAMAGE object on each newly created window and hands every event to the
 * handler of the waiting method. Each of those handlers acknowledges damage, because a window that
 * is not acknowledged falls silent. Windows get their DAMAGE object only while one of the waiting
 * methods runs.
 */
#include "framewatch.h"

#include <xcb/damage.h>

#include <cstdlib>
#include <poll.h>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto timeout = std::chrono::seconds(10);

} // namespace

FrameWatch::FrameWatch(xcb_connection_t *connection, xcb_window_t root)
    : m_connection(connection)
{
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    // Extension events are numbered from a base the server assigns, and 0 is never such a base, so
    // it can stand for a missing extension.
    m_damageEvent = damage && damage->present ? damage->first_event : 0;
    // DAMAGE expects the client to announce its version before its other requests; the answer
    // itself is not used.
    xcb_damage_query_version_reply_t *version = xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr);
    std::free(version);
    WindowWatch::watchRoot(connection, root);
}

std::optional<FrameWatch::Times> FrameWatch::waitForFrame(
    Clock::time_point start, const Matches &matches)
{
    std::optional<xcb_window_t> mapped;
    std::optional<Times> times;
    double mappedMs = 0;
    pump(start + timeout, [&](uint8_t type, xcb_generic_event_t *event) {
        // Only the first matching map counts. The same map can be reported twice, through the
        // root's mask and the window's own.
        if (type == XCB_MAP_NOTIFY && !mapped) {
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            if (!matches || matches(window)) {
                mapped = window;
                mappedMs = Milliseconds(Clock::now() - start).count();
            }
        } else if (type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
            // Done for other windows as well, so that each can report again if it turns out to be
            // the one waited for.
            acknowledge(event);
            const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            // Damage before the map is ignored. A map read 12 ms after start and damage read at 20
            // ms give { 12, 20 }.
            if (mapped && damage->drawable == *mapped) {
                times = Times { mappedMs, Milliseconds(Clock::now() - start).count() };
            }
        }
        return times.has_value();
    });
    return times;
}

// True for an unmap of any watched window, including one already queued at the call; false after
// the timeout.
bool FrameWatch::waitForUnmap()
{
    bool unmapped = false;
    pump(Clock::now() + timeout, [&](uint8_t type, xcb_generic_event_t *event) {
        if (type == XCB_DAMAGE_NOTIFY + m_damageEvent) {
            acknowledge(event);
        }
        unmapped = unmapped || type == XCB_UNMAP_NOTIFY;
        return unmapped;
    });
    return unmapped;
}

void FrameWatch::settle()
{
    pump(Clock::now() + std::chrono::milliseconds(300), [&](uint8_t type, xcb_generic_event_t *event) {
        if (type == XCB_DAMAGE_NOTIFY + m_damageEvent) {
            acknowledge(event);
        }
        // Never done, so the pump runs for the full 300 ms.
        return false;
    });
}

// handle gets each event after pump() has dealt with new windows, and returns true to stop. The
// event is freed right after the call, so a handler must copy what it wants to keep.
template <typename Handle> void FrameWatch::pump(Clock::time_point deadline, Handle handle)
{
    pollfd entry { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
    while (Clock::now() < deadline) {
        // Asked before the socket is polled, since events may already wait in xcb's own queue. The
        // short poll keeps the deadline check running when nothing arrives.
        xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
        if (!event) {
            ::poll(&entry, 1, 5);
            continue;
        }
        // The top bit marks events sent by another client: 147 becomes 19, a map notification.
        const uint8_t type = event->response_type & ~0x80;
        if (type == XCB_CREATE_NOTIFY) {
            watch(reinterpret_cast<xcb_create_notify_event_t *>(event)->window);
        }
        const bool done = handle(type, event);
        std::free(event);
        if (done) {
            return;
        }
    }
}

void FrameWatch::watch(xcb_window_t window)
{
    // Once a window manager reparents the window into a frame, the root's mask no longer reports
    // its mapping, but the window's own mask does.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
    xcb_damage_create(
        m_connection, xcb_generate_id(m_connection), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    // Polling for events does not send buffered requests, so without the flush the DAMAGE object
    // could come too late for the first drawing.
    xcb_flush(m_connection);
}

// Until subtracted, a damaged window reports nothing more.
void FrameWatch::acknowledge(xcb_generic_event_t *event)
{
    const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
    // No repair region means that the whole damage is cleared, so the next drawing is reported
    // again.
    xcb_damage_subtract(m_connection, damage->damage, XCB_NONE, XCB_NONE);
    xcb_flush(m_connection);
}
