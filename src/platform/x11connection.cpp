#include "platform/x11connection.h"

#include <QGuiApplication>
#include <QHash>

#include <cstdlib>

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

xcb_atom_t x11Atom(xcb_connection_t *connection, QByteArrayView name)
{
    // An atom lasts as long as the server: each is one round trip per connection, not per use.
    static xcb_connection_t *cachedFor = nullptr;
    static QHash<QByteArray, xcb_atom_t> cache;
    if (connection != cachedFor) {
        cache.clear();
        cachedFor = connection;
    }
    const QByteArray key = name.toByteArray();
    if (const auto known = cache.constFind(key); known != cache.cend()) {
        return *known;
    }
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.data()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    if (atom != XCB_ATOM_NONE) {
        cache.insert(key, atom);
    }
    return atom;
}
