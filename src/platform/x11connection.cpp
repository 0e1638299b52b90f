/*
 * Gives the X11 helpers Qt's connection, the default screen number and interned atoms. x11Atoms
 * keeps a name-to-atom cache for one connection at a time, and x11Atom is the same lookup for a
 * single name. The cache is a plain static without a lock, so calls must not overlap between
 * threads. Callers check x11Connection for null first, because the atom functions use the
 * connection as it is.
 */
#include "platform/x11connection.h"

#include <QGuiApplication>
#include <QHash>

#include <cstdlib>
#include <utility>

namespace {

// Atoms are numbers given out by one server, so they are kept together with the connection they
// came from and dropped with it.
struct AtomCache {
    xcb_connection_t *connection = nullptr;
    QHash<QByteArray, xcb_atom_t> atoms;
};

// The names the desktop helpers use: interned together with the first name asked for on a
// connection, one round trip where each helper would cost its own before the first window maps.
QList<QByteArray> helperNames()
{
    const QByteArray screen = QByteArray::number(x11DefaultScreen());
    return { "_NET_WM_CM_S" + screen, "_NET_SYSTEM_TRAY_S" + screen, "_NET_WM_STATE",
        "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_STICKY",
        "_NET_WM_DESKTOP", "_KDE_NET_WM_BLUR_BEHIND_REGION", "_GTK_FRAME_EXTENTS" };
}

} // namespace

xcb_connection_t *x11Connection()
{
    if (!qGuiApp) {
        return nullptr;
    }
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

int x11DefaultScreen()
{
    int screen = 0;
    char *host = nullptr;
    int display = 0;
    // A null name makes xcb read DISPLAY. It returns 0 on failure, and then screen 0 is assumed;
    // on success the host string is allocated and belongs to the caller.
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) {
        return 0;
    }
    std::free(host);
    return screen;
}

QList<xcb_atom_t> x11Atoms(
    xcb_connection_t *connection, std::initializer_list<QByteArrayView> names)
{
    static AtomCache cache;
    QList<QByteArray> wanted;
    if (cache.connection != connection) {
        // Starting over also queues the helpers' names, ahead of those the caller wants.
        cache = { connection, {} };
        wanted = helperNames();
    }
    for (const QByteArrayView name : names) {
        wanted.append(name.toByteArray());
    }
    QList<std::pair<QByteArray, xcb_intern_atom_cookie_t>> asked;
    // All requests are sent before the first reply is awaited; waiting inside this loop would cost
    // a round trip per name. A name that is both a helper's and the caller's may be asked for
    // twice on the first call, which yields the same atom twice.
    for (const QByteArray &name : std::as_const(wanted)) {
        if (!cache.atoms.contains(name)) {
            asked.append(
                { name, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()) });
        }
    }
    for (const auto &[name, cookie] : std::as_const(asked)) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        // A failed name stays out of the cache, so this call returns XCB_ATOM_NONE for it and the
        // next call asks again.
        if (reply && reply->atom != XCB_ATOM_NONE) {
            cache.atoms.insert(name, reply->atom);
        }
        std::free(reply);
    }
    // One atom per name in the caller's order, failures included, so callers may index the result
    // by position.
    QList<xcb_atom_t> atoms;
    atoms.reserve(qsizetype(names.size()));
    for (const QByteArrayView name : names) {
        atoms.append(cache.atoms.value(name.toByteArray(), XCB_ATOM_NONE));
    }
    return atoms;
}

xcb_atom_t x11Atom(xcb_connection_t *connection, QByteArrayView name)
{
    return x11Atoms(connection, { name }).constFirst();
}
