/*
 * Builds a throwaway X11 desktop for benchmarks: temporary folders, a virtual X server, and a
 * window manager with a system tray. The constructor sets the environment before it starts a
 * child, because children inherit it at fork, and the destructor undoes the work from the newest
 * piece to the oldest. m_connection doubles as the sign of success: it is set only once the server
 * answers, and cleared again if icewm does not come up.
 */
#include "desktopsession.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

void silenceOutput()
{
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
}

// Xvfb writes the display number it chose to the pipe once it accepts clients.
pid_t startXvfb(std::string &display)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        return -1;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        silenceOutput();
        // Descriptors from pipe() stay open across exec, so the number alone, passed as text,
        // tells Xvfb where to write.
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24",
            "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    char buffer[32] = {};
    // Blocks until Xvfb writes or exits. The parent closed its own write end first, or a server
    // that died early would never produce the end-of-file that ends this wait.
    const ssize_t length = ::read(fds[0], buffer, sizeof buffer - 1);
    ::close(fds[0]);
    // The text "99\n" becomes ":99"; a read of nothing leaves display empty, which the constructor
    // takes as failure.
    display = length > 0 ? ":" + std::string(buffer, std::strcspn(buffer, "\n")) : std::string();
    return pid;
}

} // namespace

// A pid does not prove that the program ran: when exec fails, the child exits with 127 and the
// caller sees that only by waiting for it.
pid_t spawn(const std::string &program)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        silenceOutput();
        ::execlp(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

DesktopSession::DesktopSession()
{
    char pattern[] = "/tmp/tovanel-bench.XXXXXX";
    m_folder = ::mkdtemp(pattern) ? pattern : "";
    for (const char *sub : { "/home", "/config", "/data", "/notes" }) {
        std::filesystem::create_directories(m_folder + sub);
    }
    // On a desktop the runtime folder is a tmpfs (/run/user/<uid>); /dev/shm is one too.
    char runtimePattern[] = "/dev/shm/tovanel-bench-runtime.XXXXXX";
    m_runtime = ::mkdtemp(runtimePattern) ? runtimePattern : m_folder + "/runtime";
    ::mkdir(m_runtime.c_str(), 0700);
    ::setenv("HOME", (m_folder + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (m_folder + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (m_folder + "/data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
    ::setenv("TOVANEL_DATA_DIR", (m_folder + "/notes").c_str(), 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    ::setenv("TOVANEL_START_DETACHED", "1", 1);
    for (const char *name : { "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "SESSION_MANAGER" }) {
        ::unsetenv(name);
    }

    std::string display;
    m_children.push_back(startXvfb(display));
    if (display.empty()) {
        return;
    }
    ::setenv("DISPLAY", display.c_str(), 1);
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_children.push_back(spawn("icewm"));
    // Both selections are needed, as a window manager can be running before its tray accepts
    // icons.
    if (!waitForSelectionOwner("WM_S0") || !waitForSelectionOwner("_NET_SYSTEM_TRAY_S0")) {
        std::fprintf(stderr, "bench_startup: icewm did not come up\n");
        xcb_disconnect(m_connection);
        m_connection = nullptr;
    }
}

DesktopSession::~DesktopSession()
{
    if (m_connection) {
        xcb_disconnect(m_connection);
    }
    // Newest first, so icewm ends before the X server it is a client of. The folders go last, when
    // no child can write to them.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        stop(*it);
    }
    std::filesystem::remove_all(m_runtime);
    std::filesystem::remove_all(m_folder);
}

xcb_window_t DesktopSession::root() const
{
    return xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
}

bool DesktopSession::waitForSelectionOwner(const char *selection) const
{
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(m_connection,
        xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(selection)), selection), nullptr);
    const xcb_atom_t name = atom->atom;
    std::free(atom);
    // 500 tries 20 ms apart give up after about ten seconds.
    for (int attempt = 0; attempt < 500; ++attempt) {
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            m_connection, xcb_get_selection_owner(m_connection, name), nullptr);
        const bool owned = owner && owner->owner != xcb_window_t(XCB_WINDOW_NONE);
        std::free(owner);
        if (owned) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}
