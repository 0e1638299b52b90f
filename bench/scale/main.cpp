// Tovanel over a data folder of thousands of tabs: the time from exec to its detached window
// being mapped with 1,000 and 5,000 small tabs, against the start-up floor (startup_floor), the
// three taking turns, a warm-up run and 10 runs each, medians; then opening the archive of 1,000
// closed notes in the note window. See ../README.md.
#include "archivebench.h"
#include "datafolders.h"
#include "desktopsession.h"
#include "windowwatch.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using WindowWatch::Clock;

constexpr int runs = 10;

struct Series {
    const char *name;
    std::string dataFolder; // empty: the floor
    std::vector<double> milliseconds;
};

std::optional<double> startMs(const DesktopSession &session, const Series &series)
{
    xcb_connection_t *connection = session.connection();
    WindowWatch::dropPendingEvents(connection);
    ::setenv("TOVANEL_DATA_DIR", series.dataFolder.c_str(), 1);
    const Clock::time_point start = Clock::now();
    const pid_t pid
        = spawn(series.dataFolder.empty() ? FLOOR_BINARY : tovanelBinary(TOVANEL_BINARY));
    const bool mapped = WindowWatch::waitForMappedWindow(connection,
        start + std::chrono::seconds(20), [&](xcb_window_t window) {
            return WindowWatch::hasSize(connection, window, 390, 440);
        }).has_value();
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    stop(pid);
    return mapped ? std::optional<double>(elapsed.count()) : std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    // The archive is measured offscreen; the starts on the desktop below.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    DesktopSession session;
    if (!session.isUp()) {
        std::fprintf(stderr, "bench_scale: no desktop to measure on: %s\n", session.failure().c_str());
        return 1;
    }
    WindowWatch::watchRoot(session.connection(), session.root());
    ::setenv("TOVANEL_START_DETACHED", "1", 1);
    Series series[] = { { "floor", "", {} }, { "1000 tabs", session.folder() + "/tabs1000", {} },
        { "5000 tabs", session.folder() + "/tabs5000", {} } };
    DataFolders::writeTabs(QString::fromStdString(series[1].dataFolder), 1000);
    DataFolders::writeTabs(QString::fromStdString(series[2].dataFolder), 5000);
    for (int run = 0; run <= runs; ++run) {
        for (Series &entry : series) {
            const std::optional<double> ms = startMs(session, entry);
            if (!ms) {
                std::fprintf(stderr, "bench_scale: %s mapped no 390x440 window within 20 s\n",
                    entry.name);
                return 1;
            }
            if (run > 0) {
                entry.milliseconds.push_back(*ms);
                std::printf("%-9s run %2d: %7.1f ms\n", entry.name, run, *ms);
            }
        }
    }
    for (const Series &entry : series) {
        std::printf("%-9s median: %7.1f ms\n", entry.name, WindowWatch::median(entry.milliseconds));
    }

    const QString archiveRoot = QString::fromStdString(session.folder() + "/archive1000");
    DataFolders::writeTabs(archiveRoot, 8);
    DataFolders::writeArchive(archiveRoot, 1000);
    const double archive = archiveOpenMs(archiveRoot);
    std::printf("archive of 1000 closed notes: open and first frame %.2f ms\n", archive);

    const double floor = WindowWatch::median(series[0].milliseconds);
    std::printf("scale: 1000 tabs %.2fx floor, 5000 tabs %.2fx floor, archive %.1f ms\n",
        WindowWatch::median(series[1].milliseconds) / floor,
        WindowWatch::median(series[2].milliseconds) / floor, archive);
    return 0;
}
