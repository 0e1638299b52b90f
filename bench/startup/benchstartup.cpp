// Start-up of Tovanel against the floor: the time from exec to its detached 390 x 440 window
// being mapped, and its resident memory one second later, medians of 10 runs each after a
// warm-up, the two programs taking turns.
#include "desktopsession.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int runs = 10;
// A window counts as the program's own only if it has exactly this size, so both programs must
// open at 390 x 440.
constexpr uint16_t windowWidth = 390;
constexpr uint16_t windowHeight = 440;

struct Sample {
    double milliseconds;
    double residentMegabytes;
};

// Waits for the server's answer. The reply is null if the window has vanished in the meantime,
// which counts as no match.
bool isTheWindow(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_get_geometry_reply_t *geometry
        = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const bool matches
        = geometry && geometry->width == windowWidth && geometry->height == windowHeight;
    std::free(geometry);
    return matches;
}

// Viewable means that the window and all its ancestors are mapped, so a mapped window inside an
// unmapped frame does not count yet.
bool isViewable(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return viewable;
}

// Watches every new top-level window until one of the program's size is mapped.
bool waitForWindow(xcb_connection_t *connection, Clock::time_point deadline)
{
    pollfd entry { xcb_get_file_descriptor(connection), POLLIN, 0 };
    while (Clock::now() < deadline) {
        // The queue is emptied before sleeping: the round trips below may already have read events
        // off the socket, and poll would not report those.
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        // Sleeps until the server sends something, but at most 100 ms, so that the deadline is
        // still checked when nothing happens.
        if (!event) {
            ::poll(&entry, 1, 100);
            continue;
        }
        // The top bit only marks events sent by another client; without it the type compares equal
        // either way.
        const uint8_t type = event->response_type & ~0x80;
        bool found = false;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_window_t window
                = reinterpret_cast<xcb_create_notify_event_t *>(event)->window;
            // Asks the window itself for its map event. Once a window manager has reparented it
            // into a frame, it is no longer a child of the root, and the root's mask does not
            // report it.
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
            // It may have been mapped before the mask took effect.
            found = isViewable(connection, window) && isTheWindow(connection, window);
        } else if (type == XCB_MAP_NOTIFY) {
            found = isTheWindow(
                connection, reinterpret_cast<xcb_map_notify_event_t *>(event)->window);
        }
        // Freed only here, since both branches read the window id out of the event.
        std::free(event);
        if (found) {
            return true;
        }
    }
    return false;
}

// Reads the VmRSS line, which is in kB: 51200 kB gives 50. Returns 0 if there is no such line, as
// when the process has already ended.
double residentMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
        }
    }
    return 0;
}

// Starts the program, waits up to 10 s for its window and stops it again in either case. Empty if
// no window of the right size was mapped.
std::optional<Sample> measure(const DesktopSession &session, const std::string &program)
{
    xcb_connection_t *connection = session.connection();
    // Drops what the previous program left in the queue, so that its windows are not looked at in
    // this run.
    while (xcb_generic_event_t *stale = xcb_poll_for_event(connection)) {
        std::free(stale);
    }
    // Taken before the fork, so that creating and loading the process counts.
    const Clock::time_point start = Clock::now();
    const pid_t pid = spawn(program);
    const bool mapped = waitForWindow(connection, start + std::chrono::seconds(10));
    // Taken before the one-second pause below, which therefore does not count as start-up time.
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    std::optional<Sample> sample;
    if (mapped) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        sample = Sample { elapsed.count(), residentMegabytes(pid) };
    }
    stop(pid);
    return sample;
}

// Sorts its own copy, so the caller's run order stays. The values must not be empty; with 10 runs
// the result is the mean of the fifth and sixth.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series {
    const char *name;
    std::string program;
    std::vector<double> milliseconds;
    std::vector<double> megabytes;
};

} // namespace

int main()
{
    // Its constructor sets the environment that the measured programs inherit, so it has to come
    // before the first measurement.
    DesktopSession session;
    if (!session.isUp()) {
        std::fprintf(
            stderr, "bench_startup: no desktop to measure on: %s\n", session.failure().c_str());
        return 1;
    }
    // Reports windows created or mapped directly under the root; waitForWindow depends on it to
    // notice new ones.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(session.connection(), session.root(), XCB_CW_EVENT_MASK, &mask);
    // xcb buffers requests: the mask has to be on its way before the first program starts.
    xcb_flush(session.connection());

    // The order matters: the ratios at the end divide entry 1 by entry 0.
    Series series[] = { { "floor", FLOOR_BINARY, {}, {} }, { "tovanel", TOVANEL_BINARY, {}, {} } };
    // 11 rounds, of which round 0 is not recorded.
    for (int run = 0; run <= runs; ++run) {
        for (Series &entry : series) {
            const std::optional<Sample> sample = measure(session, entry.program);
            if (!sample) {
                std::fprintf(stderr, "bench_startup: %s mapped no %ux%u window within 10 s\n",
                    entry.name, windowWidth, windowHeight);
                return 1;
            }
            if (run == 0) {
                continue; // warm-up: caches, fonts, the data folder's first files
            }
            entry.milliseconds.push_back(sample->milliseconds);
            entry.megabytes.push_back(sample->residentMegabytes);
            std::printf("%-8s run %2d: %7.1f ms  %6.1f MB\n", entry.name, run, sample->milliseconds,
                sample->residentMegabytes);
        }
    }
    for (const Series &entry : series) {
        std::printf("%-8s median: %7.1f ms  %6.1f MB\n", entry.name, median(entry.milliseconds),
            median(entry.megabytes));
    }
    std::printf("startup: time %.2fx floor, memory %.2fx floor\n",
        median(series[1].milliseconds) / median(series[0].milliseconds),
        median(series[1].megabytes) / median(series[0].megabytes));
    return 0;
}
