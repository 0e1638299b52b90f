// Start-up of Tovanel against its floors, the programs taking turns, one warm-up run each and then
// 10 runs each: the time from exec to its detached 390 x 440 window's first frame (and, beside it,
// to its mapping) and its resident memory one second later, against a bare Qt window; the time
// from exec to its icon being mapped in the tray, against a bare QSystemTrayIcon. Medians.
#include "desktopsession.h"
#include "framewatch.h"
#include "windowwatch.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using WindowWatch::Clock;

constexpr int runs = 10;
// The window is recognised by this size alone, so it has to match what both the floor and Tovanel
// open.
constexpr uint16_t windowWidth = 390;
constexpr uint16_t windowHeight = 440;

// One start of one program, with both times counted from just before the spawn.
struct Sample {
    double milliseconds;
    // The window's mapping; the tray icon's is the sample itself.
    double mappedMilliseconds;
    double residentMegabytes;
};

// Decides both how the program is told to start and which event ends the timing.
enum class Start { Window, Tray };

// The three lists grow together, one entry for each counted run.
struct Series {
    const char *name;
    std::string program;
    Start start;
    std::vector<double> milliseconds;
    std::vector<double> mappedMilliseconds;
    std::vector<double> megabytes;
};

// Starts the program once, waits for its window or tray icon, and stops it again. Empty when
// nothing fitting appeared in time.
std::optional<Sample> measure(
    const DesktopSession &session, FrameWatch &frames, const Series &series)
{
    xcb_connection_t *connection = session.connection();
    // Events left over from the previous program could otherwise be taken for this one's window.
    WindowWatch::dropPendingEvents(connection);
    // Set or unset anew for each start: the series take turns in one process, so a tray start
    // would otherwise inherit the setting of the window start before it.
    if (series.start == Start::Window) {
        ::setenv("TOVANEL_START_DETACHED", "1", 1);
    } else {
        ::unsetenv("TOVANEL_START_DETACHED");
    }
    // Read before the spawn, so that creating the process counts too.
    const Clock::time_point start = Clock::now();
    const pid_t pid = spawn(series.program);
    std::optional<FrameWatch::Times> times;
    if (series.start == Start::Window) {
        times = frames.waitForFrame(start, [&](xcb_window_t window) {
            return WindowWatch::hasSize(connection, window, windowWidth, windowHeight);
        });
    } else if (WindowWatch::waitForMappedWindow(connection, start + std::chrono::seconds(10),
                   [&](xcb_window_t window) {
                       // A tray icon has no known size, so it is recognised by being embedded.
                       return WindowWatch::isEmbedded(connection, window);
                   })) {
        const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
        // For the tray only the mapping is timed, so the same figure fills both fields.
        times = FrameWatch::Times { elapsed.count(), elapsed.count() };
    }
    std::optional<Sample> sample;
    if (times) {
        // The pause lets the work that follows the first frame settle before memory is read. It
        // comes after the times are taken and doesn't add to them.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        sample = Sample { times->frameMs, times->mappedMs, WindowWatch::residentMegabytes(pid) };
    }
    // Reached with or without a sample, so a program that showed nothing doesn't run on into the
    // next measurement. It must follow the memory reading, which needs the live process.
    stop(pid);
    return sample;
}

// Medians of 300 ms against 200 ms give 1.5. Both series need at least one counted run.
double ratio(const Series &series, const Series &floor)
{
    return WindowWatch::median(series.milliseconds) / WindowWatch::median(floor.milliseconds);
}

} // namespace

int main()
{
    DesktopSession session;
    if (!session.isUp()) {
        std::fprintf(
            stderr, "bench_startup: no desktop to measure on: %s\n", session.failure().c_str());
        return 1;
    }
    // Uses the session's connection, so it is declared after the session and destroyed before it.
    FrameWatch frames(session.connection(), session.root());
    if (!frames.hasDamage()) {
        std::fprintf(stderr, "bench_startup: the X server has no DAMAGE extension\n");
        return 1;
    }

    // The summary below picks the series by index: 1 is set against 0 and 3 against 2, so the
    // order here must stay. Entries 1 and 3 run the same binary and differ only in how it is
    // started.
    Series series[] = { { "floor", FLOOR_BINARY, Start::Window, {}, {}, {} },
        { "tovanel", tovanelBinary(TOVANEL_BINARY), Start::Window, {}, {}, {} },
        { "trayfloor", TRAY_FLOOR_BINARY, Start::Tray, {}, {}, {} },
        { "traystart", tovanelBinary(TOVANEL_BINARY), Start::Tray, {}, {}, {} } };
    // Round 0 is the warm-up, hence 11 rounds for 10 counted runs. Going through all series within
    // a round spreads a slow spell of the machine over them instead of loading it on one.
    for (int run = 0; run <= runs; ++run) {
        for (Series &entry : series) {
            const std::optional<Sample> sample = measure(session, frames, entry);
            // One missing sample ends the whole benchmark with exit code 1, so no median is
            // printed from an incomplete series.
            if (!sample) {
                std::fprintf(stderr, "bench_startup: %s showed no %s within 10 s\n", entry.name,
                    entry.start == Start::Window ? "frame of a 390x440 window" : "tray icon");
                return 1;
            }
            if (run == 0) {
                continue; // warm-up: caches, fonts, the data folder's first files
            }
            entry.milliseconds.push_back(sample->milliseconds);
            entry.mappedMilliseconds.push_back(sample->mappedMilliseconds);
            entry.megabytes.push_back(sample->residentMegabytes);
            std::printf("%-9s run %2d: %7.1f ms (mapped %7.1f ms)  %6.1f MB\n", entry.name, run,
                sample->milliseconds, sample->mappedMilliseconds, sample->residentMegabytes);
        }
    }
    for (const Series &entry : series) {
        std::printf("%-9s median: %7.1f ms (mapped %7.1f ms)  %6.1f MB\n", entry.name,
            WindowWatch::median(entry.milliseconds),
            WindowWatch::median(entry.mappedMilliseconds), WindowWatch::median(entry.megabytes));
    }
    std::printf("window mapped: %.2fx floor\n",
        WindowWatch::median(series[1].mappedMilliseconds)
            / WindowWatch::median(series[0].mappedMilliseconds));
    std::printf("startup: time %.2fx floor, memory %.2fx floor, tray %.2fx floor\n",
        ratio(series[1], series[0]),
        WindowWatch::median(series[1].megabytes) / WindowWatch::median(series[0].megabytes),
        ratio(series[3], series[2]));
    return 0;
}
