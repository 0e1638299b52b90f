#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// What the benchmarks on a desktop of their own watch from outside the measured program: its
// windows being created and mapped, as an X client of the same server.
namespace WindowWatch {

using Clock = std::chrono::steady_clock;

// Asks for the creation and mapping of every top-level window.
void watchRoot(xcb_connection_t *connection, xcb_window_t root);
void dropPendingEvents(xcb_connection_t *connection);

bool hasSize(xcb_connection_t *connection, xcb_window_t window, uint16_t width, uint16_t height);
// Reparented away from the root window: docked into a tray, say.
bool isEmbedded(xcb_connection_t *connection, xcb_window_t window);

// Watches every new top-level window until one for which matches() holds is mapped.
std::optional<xcb_window_t> waitForMappedWindow(xcb_connection_t *connection,
    Clock::time_point deadline, const std::function<bool(xcb_window_t)> &matches);

double residentMegabytes(pid_t pid);
double median(std::vector<double> values);
double percentile(std::vector<double> values, double fraction);

} // namespace WindowWatch
