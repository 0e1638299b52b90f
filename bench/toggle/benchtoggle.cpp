// Showing the notes panel of a Tovanel that runs in the tray, to its first frame, against a
// prebuilt hidden window (toggle_floor): `tovanel --toggle` against `kill -USR1` to the floor, and
// the global shortcut (Ctrl+Alt+K, pressed through XTest) against the same kind of key grab in the
// floor (Ctrl+Alt+J). A frame is the first drawing into the window after it was mapped (DAMAGE).
// The four take turns, a warm-up round and then 20; medians.
#include "desktopsession.h"
#include "framewatch.h"
#include "windowwatch.h"

#include <xcb/xtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using WindowWatch::Clock;

// Measured rounds only: the loop in main counts from 0 to 20, and round 0 is the warm-up.
constexpr int rounds = 20;

// Finds the first key that carries the keysym in any column, or 0 when none does. The reply is one
// flat table with keysyms_per_keycode entries for each key: with 7 columns and a lowest key code
// of 8, a match at index 210 is row 30, so key code 38.
xcb_keycode_t keycodeOf(xcb_connection_t *connection, xcb_keysym_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *mapping = xcb_get_keyboard_mapping_reply(connection,
        xcb_get_keyboard_mapping(connection, setup->min_keycode, uint8_t(count)), nullptr);
    xcb_keycode_t found = 0;
    if (mapping) {
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
        for (int code = 0; code < count && !found; ++code) {
            for (int column = 0; column < mapping->keysyms_per_keycode; ++column) {
                if (keysyms[code * mapping->keysyms_per_keycode + column] == keysym) {
                    found = xcb_keycode_t(setup->min_keycode + code);
                    break;
                }
            }
        }
    }
    std::free(mapping);
    return found;
}

// Presses the keys in the order given and releases them in reverse, so the modifiers are down for
// the whole time the last key is. The requests are only queued until the flush sends them.
void pressChord(xcb_connection_t *connection, const std::vector<xcb_keycode_t> &keys)
{
    for (const xcb_keycode_t key : keys) {
        xcb_test_fake_input(connection, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        xcb_test_fake_input(connection, XCB_KEY_RELEASE, *key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
    xcb_flush(connection);
}

// Returns when the command has exited, so the start and end of its process lie inside the measured
// time if the frame comes later.
void run(const std::string &program, const std::vector<std::string> &arguments)
{
    waitForExit(spawn(program, arguments));
}

struct Series {
    const char *name;
    std::vector<double> milliseconds;
};

} // namespace

int main()
{
    DesktopSession session;
    if (!session.isUp()) {
        std::fprintf(
            stderr, "bench_toggle: no desktop to measure on: %s\n", session.failure().c_str());
        return 1;
    }
    xcb_connection_t *connection = session.connection();
    FrameWatch watch(connection, session.root());
    if (!watch.hasDamage()) {
        std::fprintf(stderr, "bench_toggle: the X server has no DAMAGE extension\n");
        return 1;
    }
    const xcb_keycode_t control = keycodeOf(connection, 0xffe3); // Control_L
    const xcb_keycode_t alt = keycodeOf(connection, 0xffe9); // Alt_L
    const xcb_keycode_t k = keycodeOf(connection, 'k');
    const xcb_keycode_t j = keycodeOf(connection, 'j');

    // K is key code 40; Command (Ctrl here) 0x100 + Option (Alt) 0x800.
    const std::string config = session.folder() + "/config/Tovanel";
    std::filesystem::create_directories(config);
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // Tovanel starts and reads them. 2304 is 256 + 2048, the two modifiers added.
    std::ofstream(config + "/Tovanel.conf")
        << "[General]\nshortcutKeyCode=40\nshortcutModifiers=2304\nshortcutDisplay=Ctrl+Alt+K\n";
    ::unsetenv("TOVANEL_START_DETACHED");

    const std::string binary = tovanelBinary(TOVANEL_BINARY);
    // The floor takes the key code of J as its argument and grabs Ctrl+Alt with it, so the two
    // programs never compete for one chord.
    const pid_t floor = spawn(FLOOR_BINARY, { std::to_string(j) });
    const pid_t tovanel = spawn(binary);
    // Both are ready once their windows exist and the start's deferred work is done.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    watch.settle();

    const std::string floorPid = std::to_string(floor);
    // The order carries meaning: odd entries are Tovanel's, even ones the floor's, and each pair
    // shares a way of triggering. The loop and the ratios below index by it.
    Series series[] = { { "floor command", {} }, { "tovanel --toggle", {} },
        { "floor shortcut", {} }, { "tovanel shortcut", {} } };
    int status = 0;
    for (int round = 0; round <= rounds && status == 0; ++round) {
        for (int kind = 0; kind < 4 && status == 0; ++kind) {
            const bool ofTovanel = kind % 2 == 1;
            // Taken before the trigger, so launching `kill` or `tovanel --toggle` counts towards
            // the command figures.
            const Clock::time_point start = Clock::now();
            if (kind == 0) {
                run("kill", { "-USR1", floorPid });
            } else if (kind == 1) {
                run(binary, { "--toggle" });
            } else {
                pressChord(connection, { control, alt, ofTovanel ? k : j });
            }
            const std::optional<FrameWatch::Times> frame = watch.waitForFrame(start);
            // Hides the window again by command, also after a shortcut round, and outside the
            // measured time. It must follow the wait for the frame, or the second toggle could
            // hide the window before it has drawn.
            if (ofTovanel) {
                run(binary, { "--toggle" });
            } else {
                run("kill", { "-USR1", floorPid });
            }
            // A missing frame ends both loops, since a window left in the wrong state would turn
            // every later show into a hide.
            if (!frame || !watch.waitForUnmap()) {
                std::fprintf(stderr, "bench_toggle: %s showed no frame or did not hide again\n",
                    series[kind].name);
                status = 1;
                break;
            }
            watch.settle();
            if (round > 0) {
                series[kind].milliseconds.push_back(frame->frameMs);
                std::printf(
                    "%-17s round %2d: %6.2f ms\n", series[kind].name, round, frame->frameMs);
            }
        }
    }
    // Stopped on failure too, before the status is looked at; the session only ends the children
    // it started itself.
    stop(tovanel);
    stop(floor);
    if (status != 0) {
        return status;
    }
    for (const Series &entry : series) {
        std::printf("%-17s median: %6.2f ms\n", entry.name, WindowWatch::median(entry.milliseconds));
    }
    // Tovanel's median over the floor's: 12 ms against 8 ms prints as 1.50x.
    const auto ratio = [&](int ours, int floorIndex) {
        return WindowWatch::median(series[ours].milliseconds)
            / WindowWatch::median(series[floorIndex].milliseconds);
    };
    std::printf("toggle: command %.2fx floor, shortcut %.2fx floor\n", ratio(1, 0), ratio(3, 2));
    return 0;
}
