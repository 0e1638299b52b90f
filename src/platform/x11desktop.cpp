#include "platform/x11desktop.h"

#include "platform/x11connection.h"

#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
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
};

std::optional<WindowTarget> targetFor(QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window) {
        return std::nullopt;
    }
    return WindowTarget { connection, xcb_window_t(window->winId()) };
}

bool isMapped(const WindowTarget &target)
{
    xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
        target.connection, xcb_get_window_attributes(target.connection, target.window), nullptr);
    const bool mapped = attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(attributes);
    return mapped;
}

xcb_window_t rootOf(const WindowTarget &target)
{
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

QList<xcb_atom_t> atomList(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    QList<xcb_atom_t> states;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        states = QList<xcb_atom_t>(
            atoms, atoms + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
    }
    std::free(reply);
    return states;
}

bool addStates(QWindow *window, std::initializer_list<QByteArrayView> names)
{
    const std::optional<WindowTarget> target = targetFor(window);
    if (!target) {
        return false;
    }
    const xcb_atom_t netWmState = x11Atom(target->connection, "_NET_WM_STATE");
    QList<xcb_atom_t> added;
    for (const QByteArrayView name : names) {
        added.append(x11Atom(target->connection, name));
    }
    if (isMapped(*target)) {
        askWindowManager(*target, netWmState,
            { netWmStateAdd, added.value(0), added.value(1), sourceIsApplication, 0 });
    } else {
        QList<xcb_atom_t> states = atomList(target->connection, target->window, netWmState);
        for (const xcb_atom_t atom : added) {
            if (!states.contains(atom)) {
                states.append(atom);
            }
        }
        xcb_change_property(target->connection, XCB_PROP_MODE_REPLACE, target->window, netWmState,
            XCB_ATOM_ATOM, 32, uint32_t(states.size()), states.constData());
    }
    xcb_flush(target->connection);
    return true;
}

void skipTaskbarAndPager(QWindow *window)
{
    addStates(window, { "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER" });
}

void stickToAllWorkspaces(QWindow *window)
{
    if (!addStates(window, { "_NET_WM_STATE_STICKY" })) {
        return;
    }
    const WindowTarget target = *targetFor(window);
    const xcb_atom_t netWmDesktop = x11Atom(target.connection, "_NET_WM_DESKTOP");
    if (isMapped(target)) {
        askWindowManager(target, netWmDesktop, { allWorkspaces, sourceIsApplication, 0, 0, 0 });
    } else {
        xcb_change_property(target.connection, XCB_PROP_MODE_REPLACE, target.window, netWmDesktop,
            XCB_ATOM_CARDINAL, 32, 1, &allWorkspaces);
    }
    xcb_flush(target.connection);
}

// Applies a hint now and on every later show, twice: before the window is mapped (a property
// Qt merges into what it writes) and once it is exposed (a request to the window manager).
// Window managers drop the state of a hidden window, sometimes only after it is shown again.
class HintKeeper final : public QObject {
public:
    HintKeeper(QWindow *window, void (*apply)(QWindow *))
        : QObject(window)
        , m_apply(apply)
    {
        window->installEventFilter(this);
        m_apply(window);
        m_awaitingExpose = window->isVisible();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWindow *>(watched);
        if (event->type() == QEvent::Show) {
            m_apply(window);
            m_awaitingExpose = true;
        } else if (event->type() == QEvent::Expose && m_awaitingExpose && window->isExposed()) {
            m_awaitingExpose = false;
            m_apply(window);
        }
        return false;
    }

    bool keeps(void (*apply)(QWindow *)) const { return m_apply == apply; }

private:
    void (*m_apply)(QWindow *);
    bool m_awaitingExpose = false;
};

// A later call for the same window and hint applies it once more instead of adding a keeper.
bool keep(QWindow *window, void (*apply)(QWindow *))
{
    if (!targetFor(window)) {
        return false;
    }
    for (QObject *child : window->children()) {
        if (const auto *keeper = dynamic_cast<HintKeeper *>(child);
            keeper && keeper->keeps(apply)) {
            apply(window);
            return true;
        }
    }
    new HintKeeper(window, apply);
    return true;
}

// Whether some client owns the selection of this name for the default screen.
bool screenSelectionOwned(const QByteArray &prefix)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection) {
        return false;
    }
    const QByteArray name = prefix + QByteArray::number(x11DefaultScreen());
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, x11Atom(connection, name)), nullptr);
    const bool owned = owner && owner->owner != xcb_window_t(XCB_WINDOW_NONE);
    std::free(owner);
    return owned;
}

} // namespace

namespace X11Desktop {

bool compositorRunning() { return screenSelectionOwned("_NET_WM_CM_S"); }

bool systemTrayRunning() { return screenSelectionOwned("_NET_SYSTEM_TRAY_S"); }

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
