#pragma once

#include <xcb/xcb.h>

#include <string>
#include <sys/types.h>
#include <vector>

// A desktop of the benchmark's own: Xvfb on a free display, icewm with its tray, and fresh
// home, runtime, config and data folders, all removed again when the session ends.
class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession &) = delete;
    DesktopSession &operator=(const DesktopSession &) = delete;

    bool isUp() const { return m_connection != nullptr; }
    // Why the desktop did not come up, after every attempt.
    const std::string &failure() const { return m_failure; }
    xcb_connection_t *connection() const { return m_connection; }
    xcb_window_t root() const;
    const std::string &folder() const { return m_folder; }

private:
    void startDesktop();
    void stopChildren();
    static bool waitForSelectionOwner(xcb_connection_t *connection, const char *selection);

    std::string m_folder;
    std::string m_runtime;
    std::string m_failure;
    std::vector<pid_t> m_children;
    xcb_connection_t *m_connection = nullptr;
};

// Starts program (looked up on the PATH) with the output thrown away.
pid_t spawn(const std::string &program, const std::vector<std::string> &arguments = {});
// Waits for the process; its exit status, or -1 when a signal ended it.
int waitForExit(pid_t pid);
// SIGTERM, then waits for it.
void stop(pid_t pid);

// BENCH_TOVANEL when set (an older build, to compare with), else the given binary of this build.
std::string tovanelBinary(const char *built);
