/*
 * Talks to the compositor through window properties: it reads one on the root window to learn
 * whether blur is offered, and writes others on a window to request blur or declare a shadow
 * margin. Both setters turn logical pixels into device pixels and hand the list to setCardinals,
 * where an empty list removes the property. Each public function returns false without an X11
 * connection, and the setters also for a null window.
 */
#include "platform/x11compositing.h"

#include "platform/x11connection.h"

#include <QList>
#include <QRegion>
#include <QWindow>

#include <cstdlib>

namespace {

constexpr QByteArrayView blurRegionName = "_KDE_NET_WM_BLUR_BEHIND_REGION";
constexpr QByteArrayView frameExtentsName = "_GTK_FRAME_EXTENTS";

// Walks the server's screen list to the one DISPLAY names: for screen 1 it steps once. If the list
// is shorter than that number, the result is XCB_WINDOW_NONE.
xcb_window_t defaultRoot(xcb_connection_t *connection)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int skip = x11DefaultScreen(); skip > 0 && screens.rem > 0; --skip) {
        xcb_screen_next(&screens);
    }
    return screens.rem > 0 ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The window's property in device pixels, or removed when there are no values.
bool setCardinals(QWindow *window, QByteArrayView name, const QList<quint32> &values)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window) {
        return false;
    }
    // winId creates the native window if it does not exist yet, so the property can be set before
    // the first show.
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t atom = x11Atom(connection, name);
    if (values.isEmpty()) {
        xcb_delete_property(connection, id, atom);
    } else {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, XCB_ATOM_CARDINAL, 32,
            uint32_t(values.size()), values.constData());
    }
    // xcb only buffers requests, so without the flush the change could wait until something else
    // is sent. True means the request went out, not that the server accepted it.
    xcb_flush(connection);
    return true;
}

// Rounds to the nearest whole pixel: a margin of 10 at ratio 1.25 is 12.5 and becomes 13.
quint32 devicePixels(int logical, qreal ratio) { return quint32(qRound(logical * ratio)); }

} // namespace

namespace X11Compositing {

bool blurBehindOffered()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection) {
        return false;
    }
    // A length of 0 fetches no data, since the reply's type alone tells whether the property
    // exists: it is XCB_ATOM_NONE for a missing one. A failed request gives a null reply, which
    // counts as not offered.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, defaultRoot(connection),
            x11Atom(connection, blurRegionName), XCB_ATOM_ANY, 0, 0),
        nullptr);
    const bool offered = reply && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return offered;
}

bool setBlurBehind(QWindow *window, const QRegion &region)
{
    const qreal ratio = window ? window->devicePixelRatio() : 1;
    // Four numbers per rectangle, in the order x, y, width, height: 0, 0, 100, 50 at ratio 1.5 is
    // sent as 0, 0, 150, 75. An empty region leaves the list empty, which removes the property.
    QList<quint32> rects;
    for (const QRect &rect : region) {
        rects << devicePixels(rect.x(), ratio) << devicePixels(rect.y(), ratio)
              << devicePixels(rect.width(), ratio) << devicePixels(rect.height(), ratio);
    }
    return setCardinals(window, blurRegionName, rects);
}

bool setShadowMargin(QWindow *window, int margin)
{
    const quint32 extent = devicePixels(margin, window ? window->devicePixelRatio() : 1);
    // Left, right, top, bottom.
    return setCardinals(window, frameExtentsName,
        margin > 0 ? QList<quint32> { extent, extent, extent, extent } : QList<quint32>());
}

} // namespace X11Compositing
