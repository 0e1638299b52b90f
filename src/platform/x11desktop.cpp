#include "platform/x11desktop.h"

#include "platform/x11connection.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QColor>
#include <QEvent>
#include <QList>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace {

constexpr quint32 allWorkspaces = 0xffffffff;
constexpr quint32 netWmStateAdd = 1;
constexpr quint32 sourceIsApplication = 1;
constexpr quint32 moveResizeMove = 8;
constexpr quint32 leftButton = 1;

struct WindowTarget {
    xcb_connection_t *connection;
    xcb_window_t window;
    // Asked for when first needed, unless known.
    xcb_window_t root = XCB_WINDOW_NONE;
};

std::optional<WindowTarget> targetFor(QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window) {
        return std::nullopt;
    }
    return WindowTarget { connection, xcb_window_t(window->winId()) };
}

xcb_window_t rootOf(const WindowTarget &target)
{
    if (target.root != XCB_WINDOW_NONE) {
        return target.root;
    }
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(
        target.connection, xcb_get_geometry(target.connection, target.window), nullptr);
    const xcb_window_t root = geometry ? geometry->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(geometry);
    return root;
}

void askWindowManager(const WindowTarget &target, xcb_atom_t type, std::array<quint32, 5> data)
{
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = target.window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(target.connection, 0, rootOf(target),
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&message));
}

xcb_get_property_cookie_t askAtomList(
    xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    return xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
}

QList<xcb_atom_t> atomList(xcb_connection_t *connection, xcb_get_property_cookie_t asked)
{
    QList<xcb_atom_t> states;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, asked, nullptr);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        states = QList<xcb_atom_t>(
            atoms, atoms + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
    }
    std::free(reply);
    return states;
}

QList<xcb_atom_t> atomList(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    return atomList(connection, askAtomList(connection, window, property));
}

// What a hint needs to know of the window, both asked for in one round trip.
struct WindowState {
    bool mapped = false;
    QList<xcb_atom_t> netWmStates;
};

WindowState windowState(const WindowTarget &target, xcb_atom_t netWmState)
{
    const xcb_get_window_attributes_cookie_t attributes
        = xcb_get_window_attributes(target.connection, target.window);
    const xcb_get_property_cookie_t states
        = askAtomList(target.connection, target.window, netWmState);
    WindowState state;
    xcb_get_window_attributes_reply_t *reply
        = xcb_get_window_attributes_reply(target.connection, attributes, nullptr);
    state.mapped = reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(reply);
    state.netWmStates = atomList(target.connection, states);
    return state;
}

// Before the map the window manager reads the property (which Qt merges into what it writes);
// once it manages the window it must be asked. The state follows what was written, for the next
// hint.
void addStates(const WindowTarget &target, WindowState &state, xcb_atom_t netWmState,
    const QList<xcb_atom_t> &added)
{
    if (state.mapped) {
        askWindowManager(target, netWmState,
            { netWmStateAdd, added.value(0), added.value(1), sourceIsApplication, 0 });
        return;
    }
    QList<xcb_atom_t> &states = state.netWmStates;
    for (const xcb_atom_t atom : added) {
        if (!states.contains(atom)) {
            states.append(atom);
        }
    }
    xcb_change_property(target.connection, XCB_PROP_MODE_REPLACE, target.window, netWmState,
        XCB_ATOM_ATOM, 32, uint32_t(states.size()), states.constData());
}

// The atoms of both hints.
struct HintAtoms {
    xcb_atom_t state, skipTaskbar, skipPager, sticky, desktop;
};

HintAtoms hintAtoms(xcb_connection_t *connection)
{
    const QList<xcb_atom_t> atoms = x11Atoms(connection,
        { "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
            "_NET_WM_STATE_STICKY", "_NET_WM_DESKTOP" });
    return { atoms[0], atoms[1], atoms[2], atoms[3], atoms[4] };
}

void skipTaskbarAndPager(const WindowTarget &target, WindowState &state)
{
    const HintAtoms atoms = hintAtoms(target.connection);
    addStates(target, state, atoms.state, { atoms.skipTaskbar, atoms.skipPager });
}

void stickToAllWorkspaces(const WindowTarget &target, WindowState &state)
{
    const HintAtoms atoms = hintAtoms(target.connection);
    addStates(target, state, atoms.state, { atoms.sticky });
    if (state.mapped) {
        askWindowManager(target, atoms.desktop, { allWorkspaces, sourceIsApplication, 0, 0, 0 });
    } else {
        xcb_change_property(target.connection, XCB_PROP_MODE_REPLACE, target.window, atoms.desktop,
            XCB_ATOM_CARDINAL, 32, 1, &allWorkspaces);
    }
}

using Hint = void (*)(const WindowTarget &, WindowState &);

// Applies its hints on every show, twice: before the window is mapped (a property) and once it is
// exposed (a request to the window manager), on the turn after, so that the first frame does not
// wait for the round trips. Window managers drop the state of a hidden window, sometimes only
// after it is shown again. A hidden window gets them at its next show.
//
// A window hidden and shown again at once can also be lost: the window manager, still busy
// withdrawing it, takes the new map request for the old window and then hands it back to the root
// unmapped, though Qt shows it. So the keeper follows the window manager's frames too.
class HintKeeper final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit HintKeeper(QWindow *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_applySoon.setSingleShot(true);
        m_applySoon.setInterval(0);
        QObject::connect(&m_applySoon, &QTimer::timeout, this, [this] {
            if (m_window->isVisible()) {
                apply();
            }
        });
    }

    ~HintKeeper() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    void keep(Hint hint)
    {
        if (!m_hints.contains(hint)) {
            m_hints.append(hint);
        }
        if (m_window->isVisible()) {
            apply();
            m_awaitingExpose = true;
        }
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            apply();
            m_awaitingExpose = true;
        } else if (event->type() == QEvent::Expose && m_awaitingExpose && m_window->isExposed()) {
            m_awaitingExpose = false;
            m_applySoon.start();
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t" || !m_window->isVisible()) {
            return false;
        }
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_REPARENT_NOTIFY) {
            return false;
        }
        const auto *reparent = reinterpret_cast<const xcb_reparent_notify_event_t *>(event);
        const WindowTarget target = currentTarget();
        if (reparent->window == target.window) {
            followManager(target, reparent->parent == rootOf(target));
        }
        return false;
    }

private:
    // The window manager takes a window into a frame of its own when it manages it, and gives it
    // back to the root when it lets go: a shown window it let go of unmapped is mapped again, and
    // one it took anew (a window manager may read the state before a late withdrawal clears it)
    // is asked for the hints again.
    void followManager(const WindowTarget &target, bool backAtRoot)
    {
        if (!backAtRoot) {
            // Together with the request once exposed, which follows at once on a first show.
            m_applySoon.start();
        } else if (!windowState(target, hintAtoms(target.connection).state).mapped) {
            apply();
            xcb_map_window(target.connection, target.window);
            xcb_flush(target.connection);
        }
    }

    // Asks the server each time: a window shown again at once may still be on its way out of
    // the window manager's hands, or not yet back in them.
    void apply()
    {
        m_applySoon.stop();
        const WindowTarget target = currentTarget();
        WindowState state = windowState(target, hintAtoms(target.connection).state);
        for (const Hint hint : std::as_const(m_hints)) {
            hint(target, state);
        }
        xcb_flush(target.connection);
    }

    // The native window may have been made anew since; its root stays that of its screen.
    WindowTarget currentTarget()
    {
        WindowTarget target = *targetFor(m_window);
        if (m_root.window != target.window) {
            m_root = { target.window, rootOf(target) };
        }
        target.root = m_root.root;
        return target;
    }

    QWindow *m_window;
    QList<Hint> m_hints;
    bool m_awaitingExpose = false;
    QTimer m_applySoon;
    struct {
        xcb_window_t window = XCB_WINDOW_NONE;
        xcb_window_t root = XCB_WINDOW_NONE;
    } m_root;
};

// One keeper a window, holding every hint asked for it; asking again applies them once more.
bool keep(QWindow *window, Hint hint)
{
    if (!targetFor(window)) {
        return false;
    }
    HintKeeper *keeper = nullptr;
    for (QObject *child : window->children()) {
        if ((keeper = dynamic_cast<HintKeeper *>(child))) {
            break;
        }
    }
    if (!keeper) {
        keeper = new HintKeeper(window);
    }
    keeper->keep(hint);
    return true;
}

// Whether some client owns the selection of this name for the default screen.
xcb_window_t screenSelectionOwner(xcb_connection_t *connection, const QByteArray &prefix)
{
    const QByteArray name = prefix + QByteArray::number(x11DefaultScreen());
    xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, x11Atom(connection, name)), nullptr);
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reply);
    return owner;
}

bool screenSelectionOwned(const QByteArray &prefix)
{
    xcb_connection_t *connection = x11Connection();
    return connection && screenSelectionOwner(connection, prefix) != XCB_WINDOW_NONE;
}

} // namespace

namespace X11Desktop {

bool compositorRunning() { return screenSelectionOwned("_NET_WM_CM_S"); }

bool systemTrayRunning() { return screenSelectionOwned("_NET_SYSTEM_TRAY_S"); }

std::optional<QColor> systemTrayForeground()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection) {
        return std::nullopt;
    }
    const xcb_window_t tray = screenSelectionOwner(connection, "_NET_SYSTEM_TRAY_S");
    if (tray == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    // Twelve cardinals: red, green and blue of the foreground, then of the error, warning and
    // success colours, each from 0 to 65535.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, tray, x11Atom(connection, "_NET_SYSTEM_TRAY_COLORS"),
            XCB_ATOM_CARDINAL, 0, 12),
        nullptr);
    std::optional<QColor> foreground;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= int(12 * sizeof(quint32))) {
        const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply));
        foreground = QColor::fromRgba64(quint16(values[0]), quint16(values[1]), quint16(values[2]));
    }
    std::free(reply);
    return foreground;
}

bool keepOutOfTaskbar(QWindow *window) { return keep(window, skipTaskbarAndPager); }

bool startMove(QWindow *window, const QPoint &pressedAt)
{
    const std::optional<WindowTarget> target = targetFor(window);
    if (!target) {
        return false;
    }
    const xcb_atom_t moveResize = x11Atom(target->connection, "_NET_WM_MOVERESIZE");
    if (!atomList(
            target->connection, rootOf(*target), x11Atom(target->connection, "_NET_SUPPORTED"))
             .contains(moveResize)) {
        return false;
    }
    // The window manager cannot take the pointer while the press keeps it grabbed for us.
    xcb_ungrab_pointer(target->connection, XCB_CURRENT_TIME);
    askWindowManager(*target, moveResize,
        { quint32(pressedAt.x()), quint32(pressedAt.y()), moveResizeMove, leftButton,
            sourceIsApplication });
    xcb_flush(target->connection);
    return true;
}

bool showOnAllWorkspaces(QWindow *window) { return keep(window, stickToAllWorkspaces); }

} // namespace X11Desktop
