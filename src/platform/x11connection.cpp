#include "platform/x11connection.h"

#include <QGuiApplication>
#include <QHash>

#include <cstdlib>
#include <utility>

namespace {

struct AtomCache {
    xcb_connection_t *connection = nullptr;
    QHash<QByteArray, xcb_atom_t> atoms;
};

QHash<QByteArray, xcb_atom_t> &atomsOf(xcb_connection_t *connection)
{
    static AtomCache cache;
    if (cache.connection != connection) {
        cache = { connection, {} };
    }
    return cache.atoms;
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
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) {
        return 0;
    }
    std::free(host);
    return screen;
}

QList<xcb_atom_t> x11Atoms(
    xcb_connection_t *connection, std::initializer_list<QByteArrayView> names)
{
    QHash<QByteArray, xcb_atom_t> &known = atomsOf(connection);
    QList<std::pair<QByteArray, xcb_intern_atom_cookie_t>> asked;
    for (const QByteArrayView name : names) {
        if (!known.contains(name.toByteArray())) {
            asked.append({ name.toByteArray(),
                xcb_intern_atom(connection, 0, uint16_t(name.size()), name.data()) });
        }
    }
    for (const auto &[name, cookie] : std::as_const(asked)) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        if (reply && reply->atom != XCB_ATOM_NONE) {
            known.insert(name, reply->atom);
        }
        std::free(reply);
    }
    QList<xcb_atom_t> atoms;
    atoms.reserve(qsizetype(names.size()));
    for (const QByteArrayView name : names) {
        atoms.append(known.value(name.toByteArray(), XCB_ATOM_NONE));
    }
    return atoms;
}

xcb_atom_t x11Atom(xcb_connection_t *connection, QByteArrayView name)
{
    return x11Atoms(connection, { name }).constFirst();
}
