/*
 * Gives a benchmark a private X desktop by creating temporary folders, pointing the process
 * environment at them and starting Xvfb and then icewm. The environment is set before anything is
 * forked, so both children and every program spawned later inherit it. startDesktop() makes one
 * attempt and stores the connection only when all of it worked, which makes m_connection the mark
 * of success for the constructor's retry loop and for isUp(). Started processes are collected in
 * m_children, and stopChildren() ends them between attempts and at destruction.
 */
#include "desktopsession.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Runs in the forked child before exec, so the benchmark's own output stays as it is.
void silenceOutput()
{
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
}

constexpr int startAttempts = 3;
// These limits hold for one attempt, and the selection limit starts anew for each of the two
// selections: an attempt may wait about 15 + 20 + 20 = 55 s before it gives up.
constexpr auto xvfbTimeout = std::chrono::seconds(15);
constexpr auto selectionTimeout = std::chrono::seconds(20);

// Xvfb writes the display number it chose to the pipe once it accepts clients; an empty display
// means it failed or did not answer in time (a busy machine, or a lost race for a display).
pid_t startXvfb(std::string &display)
{
    int fds[2];
    // errno from a failure here is what startDesktop() puts into its message.
    if (::pipe(fds) != 0) {
        return -1;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return -1;
    }
    if (pid == 0) {
        ::close(fds[0]);
        silenceOutput();
        // The write end stays open across exec, so its number, passed as text, still names the
        // pipe inside Xvfb.
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24",
            "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    // Zeroed and read one byte short, so strcspn() below finds a terminator whatever arrives.
    char buffer[32] = {};
    pollfd entry { fds[0], POLLIN, 0 };
    const int timeoutMs = int(std::chrono::milliseconds(xvfbTimeout).count());
    // The parent has closed its own write end, so an Xvfb that dies closes the pipe and ends the
    // poll early; the read then gives 0 and the display stays empty.
    const ssize_t length
        = ::poll(&entry, 1, timeoutMs) == 1 ? ::read(fds[0], buffer, sizeof buffer - 1) : 0;
    ::close(fds[0]);
    // An answer of "5" and a newline becomes ":5".
    display = length > 0 ? ":" + std::string(buffer, std::strcspn(buffer, "\n")) : std::string();
    return pid;
}

// Reaps the process, stopping it first if it still runs.
std::string exitDescription(pid_t pid)
{
    int status = 0;
    // WNOHANG returns at once: the pid means the process had ended and is now reaped, anything
    // else that it has to be stopped.
    if (::waitpid(pid, &status, WNOHANG) != pid) {
        stop(pid);
        return "did not answer within " + std::to_string(xvfbTimeout.count()) + " s";
    }
    if (WIFEXITED(status)) {
        // 127 is what the child passes to _exit() when exec fails.
        return WEXITSTATUS(status) == 127
            ? "could not be run (is it installed?)"
            : "exited with status " + std::to_string(WEXITSTATUS(status));
    }
    return "was killed by signal " + std::to_string(WTERMSIG(status));
}

} // namespace

// A program that cannot be executed still yields a pid here; the failure shows later as exit
// status 127 from waitForExit(). The caller has to reap the pid with waitForExit() or stop().
pid_t spawn(const std::string &program, const std::vector<std::string> &arguments)
{
    // The pointers borrow from program and arguments, which outlive the exec; the list ends with
    // the null that execvp() requires.
    std::vector<char *> argv { const_cast<char *>(program.c_str()) };
    for (const std::string &argument : arguments) {
        argv.push_back(const_cast<char *>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        silenceOutput();
        ::execvp(program.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

int waitForExit(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Returns only once the process is reaped, so what it used, such as a display or a folder, can be
// taken down afterwards.
void stop(pid_t pid)
{
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

DesktopSession::DesktopSession()
{
    // mkdtemp() replaces the X's in place, hence a writable array that holds the real path
    // afterwards.
    char pattern[] = "/tmp/tovanel-bench.XXXXXX";
    m_folder = ::mkdtemp(pattern) ? pattern : "";
    for (const char *sub : { "/home", "/config", "/data", "/notes" }) {
        std::filesystem::create_directories(m_folder + sub);
    }
    // On a desktop the runtime folder is a tmpfs (/run/user/<uid>); /dev/shm is one too.
    char runtimePattern[] = "/dev/shm/tovanel-bench-runtime.XXXXXX";
    // The fallback path does not exist yet and is made by the mkdir() below; a folder from
    // mkdtemp() exists already, and there mkdir() changes nothing.
    m_runtime = ::mkdtemp(runtimePattern) ? runtimePattern : m_folder + "/runtime";
    ::mkdir(m_runtime.c_str(), 0700);
    ::setenv("HOME", (m_folder + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (m_folder + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (m_folder + "/data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
    ::setenv("TOVANEL_DATA_DIR", (m_folder + "/notes").c_str(), 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    // Left set, these could send a program under test to the user's real Wayland session or
    // session manager, or to another Qt platform than the one for this X server.
    for (const char *name : { "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "SESSION_MANAGER" }) {
        ::unsetenv(name);
    }

    // m_failure keeps the text of an earlier attempt even when a later one succeeds, so isUp()
    // decides, not an empty failure().
    for (int attempt = 1; attempt <= startAttempts && !m_connection; ++attempt) {
        if (attempt > 1) {
            std::fprintf(stderr, "bench: %s; trying again (%d of %d)\n", m_failure.c_str(),
                attempt, startAttempts);
            // Ends what the failed attempt left running, so the next one starts with no children.
            // After the last attempt this is left to the destructor.
            stopChildren();
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        startDesktop();
    }
}

void DesktopSession::startDesktop()
{
    std::string display;
    const pid_t xvfb = startXvfb(display);
    if (xvfb < 0) {
        m_failure = "could not start Xvfb: " + std::string(std::strerror(errno));
        return;
    }
    if (display.empty()) {
        // exitDescription() also reaps the process, which is why it never enters m_children.
        m_failure = "Xvfb " + exitDescription(xvfb);
        return;
    }
    m_children.push_back(xvfb);
    ::setenv("DISPLAY", display.c_str(), 1);
    // With a null name xcb reads DISPLAY, set just above; icewm finds the same server through it.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        // xcb_connect() returns an object even on failure, and that has to be released too.
        xcb_disconnect(connection);
        m_failure = "could not connect to Xvfb on " + display;
        return;
    }
    m_children.push_back(spawn("icewm"));
    // By convention a window manager owns WM_S0 for screen 0 and a system tray owns
    // _NET_SYSTEM_TRAY_S0, so both being owned means that windows are managed and icons can dock.
    for (const char *selection : { "WM_S0", "_NET_SYSTEM_TRAY_S0" }) {
        if (!waitForSelectionOwner(connection, selection)) {
            m_failure = "icewm on " + display + " took no " + selection + " within "
                + std::to_string(selectionTimeout.count()) + " s";
            xcb_disconnect(connection);
            return;
        }
    }
    m_connection = connection;
}

void DesktopSession::stopChildren()
{
    // Backwards, so icewm ends while the X server it talks to is still there.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        stop(*it);
    }
    m_children.clear();
}

// The folders go last, when no child is left that could still write into them.
DesktopSession::~DesktopSession()
{
    if (m_connection) {
        xcb_disconnect(m_connection);
    }
    stopChildren();
    std::filesystem::remove_all(m_runtime);
    std::filesystem::remove_all(m_folder);
}

// The root of the server's first screen. Valid only while isUp() holds, since it reads the setup
// data of the connection.
xcb_window_t DesktopSession::root() const
{
    return xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
}

bool DesktopSession::waitForSelectionOwner(xcb_connection_t *connection, const char *selection)
{
    // The 0 asks the server to create the atom if it does not exist, so this works before icewm
    // has used the name.
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, uint16_t(std::strlen(selection)), selection), nullptr);
    if (!atom) {
        return false;
    }
    const xcb_atom_t name = atom->atom;
    std::free(atom);
    const auto deadline = std::chrono::steady_clock::now() + selectionTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, name), nullptr);
        // A missing reply counts as not owned yet, and the loop goes on until the deadline.
        const bool owned = owner && owner->owner != xcb_window_t(XCB_WINDOW_NONE);
        std::free(owner);
        if (owned) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::string tovanelBinary(const char *built)
{
    const char *other = std::getenv("BENCH_TOVANEL");
    // An empty BENCH_TOVANEL counts as not set.
    return other && *other ? other : built;
}
