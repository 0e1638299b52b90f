// Showing the notes panel of a Tovanel that runs in the tray, to its first frame, against a
// prebuilt hidden window (toggle_floor): `tovanel --toggle` against `kill -USR1` to the floor, and
// the global shortcut (Ctrl+Alt+K, pressed through XTest) against the same kind of key grab in the
// floor (Ctrl+Alt+J). A frame is the first drawing into the window after it was mapped (DAMAGE).
// The four take turns, a warm-up round and then 20; medians.
#include "desktopsession.h"
#include "windowwatch.h"

#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using WindowWatch::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int rounds = 20;
constexpr auto timeout = std::chrono::seconds(5);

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

// Follows the windows of the programs under test: a DAMAGE object on each new top-level window,
// so the first drawing after a map is seen however quickly it follows.
class FrameWatch {
public:
    FrameWatch(xcb_connection_t *connection, xcb_window_t root)
        : m_connection(connection)
    {
        const xcb_query_extension_reply_t *damage
            = xcb_get_extension_data(connection, &xcb_damage_id);
        m_damageEvent = damage && damage->present ? damage->first_event : 0;
        xcb_damage_query_version_reply_t *version = xcb_damage_query_version_reply(
            connection, xcb_damage_query_version(connection, 1, 1), nullptr);
        std::free(version);
        WindowWatch::watchRoot(connection, root);
    }
    bool hasDamage() const { return m_damageEvent != 0; }

    // Time from start to the first frame of a window mapped after start.
    std::optional<double> waitForFrame(Clock::time_point start)
    {
        std::optional<xcb_window_t> mapped;
        std::optional<double> frame;
        pump(start + timeout, [&](uint8_t type, xcb_generic_event_t *event) {
            if (type == XCB_MAP_NOTIFY) {
                mapped = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            } else if (type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
                const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                xcb_damage_subtract(m_connection, damage->damage, XCB_NONE, XCB_NONE);
                xcb_flush(m_connection);
                if (mapped && damage->drawable == *mapped) {
                    frame = Milliseconds(Clock::now() - start).count();
                }
            }
            return frame.has_value();
        });
        return frame;
    }

    bool waitForUnmap()
    {
        bool unmapped = false;
        pump(Clock::now() + timeout, [&](uint8_t type, xcb_generic_event_t *event) {
            if (type == XCB_DAMAGE_NOTIFY + m_damageEvent) {
                const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                xcb_damage_subtract(m_connection, damage->damage, XCB_NONE, XCB_NONE);
                xcb_flush(m_connection);
            }
            unmapped = unmapped || type == XCB_UNMAP_NOTIFY;
            return unmapped;
        });
        return unmapped;
    }

    // Reads what is pending without waiting: new windows get their DAMAGE object.
    void settle()
    {
        pump(Clock::now() + std::chrono::milliseconds(300), [](uint8_t, xcb_generic_event_t *) {
            return false;
        });
    }

private:
    template <typename Handle> void pump(Clock::time_point deadline, Handle handle)
    {
        pollfd entry { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
        while (Clock::now() < deadline) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_connection);
            if (!event) {
                ::poll(&entry, 1, 5);
                continue;
            }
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

    void watch(xcb_window_t window)
    {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(m_connection, xcb_generate_id(m_connection), window,
            XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection;
    uint8_t m_damageEvent = 0;
};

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
    std::ofstream(config + "/Tovanel.conf")
        << "[General]\nshortcutKeyCode=40\nshortcutModifiers=2304\nshortcutDisplay=Ctrl+Alt+K\n";
    ::unsetenv("TOVANEL_START_DETACHED");

    const std::string binary = tovanelBinary(TOVANEL_BINARY);
    const pid_t floor = spawn(FLOOR_BINARY, { std::to_string(j) });
    const pid_t tovanel = spawn(binary);
    // Both are ready once their windows exist and the start's deferred work is done.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    watch.settle();

    const std::string floorPid = std::to_string(floor);
    Series series[] = { { "floor command", {} }, { "tovanel --toggle", {} },
        { "floor shortcut", {} }, { "tovanel shortcut", {} } };
    int status = 0;
    for (int round = 0; round <= rounds && status == 0; ++round) {
        for (int kind = 0; kind < 4 && status == 0; ++kind) {
            const bool ofTovanel = kind % 2 == 1;
            const Clock::time_point start = Clock::now();
            if (kind == 0) {
                run("kill", { "-USR1", floorPid });
            } else if (kind == 1) {
                run(binary, { "--toggle" });
            } else {
                pressChord(connection, { control, alt, ofTovanel ? k : j });
            }
            const std::optional<double> frame = watch.waitForFrame(start);
            if (ofTovanel) {
                run(binary, { "--toggle" });
            } else {
                run("kill", { "-USR1", floorPid });
            }
            if (!frame || !watch.waitForUnmap()) {
                std::fprintf(stderr, "bench_toggle: %s showed no frame or did not hide again\n",
                    series[kind].name);
                status = 1;
                break;
            }
            watch.settle();
            if (round > 0) {
                series[kind].milliseconds.push_back(*frame);
                std::printf("%-17s round %2d: %6.2f ms\n", series[kind].name, round, *frame);
            }
        }
    }
    stop(tovanel);
    stop(floor);
    if (status != 0) {
        return status;
    }
    for (const Series &entry : series) {
        std::printf("%-17s median: %6.2f ms\n", entry.name, WindowWatch::median(entry.milliseconds));
    }
    const auto ratio = [&](int ours, int floorIndex) {
        return WindowWatch::median(series[ours].milliseconds)
            / WindowWatch::median(series[floorIndex].milliseconds);
    };
    std::printf("toggle: command %.2fx floor, shortcut %.2fx floor\n", ratio(1, 0), ratio(3, 2));
    return 0;
}
