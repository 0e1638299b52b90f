#pragma once

#include <xcb/xcb.h>

#include <QByteArray>
#include <QList>

#include <cstdlib>

// A second X client for the tests, with its own connection: it holds grabs of its own and reads
// what the window manager wrote, as another program would.
class X11TestClient {
public:
    X11TestClient()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
    }
    ~X11TestClient() { xcb_disconnect(m_connection); }
    X11TestClient(const X11TestClient &) = delete;
    X11TestClient &operator=(const X11TestClient &) = delete;

    bool isConnected() const { return xcb_connection_has_error(m_connection) == 0; }

    xcb_window_t root() const
    {
        return xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }

    xcb_atom_t atom(const QByteArray &name) const
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_connection,
            xcb_intern_atom(m_connection, 0, uint16_t(name.size()), name.constData()), nullptr);
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    }

    // True when the server granted the grab.
    bool grabKey(quint8 keycode, quint16 modifiers) const
    {
        xcb_generic_error_t *error = xcb_request_check(m_connection,
            xcb_grab_key_checked(m_connection, 1, root(), modifiers, keycode, XCB_GRAB_MODE_ASYNC,
                XCB_GRAB_MODE_ASYNC));
        std::free(error);
        return error == nullptr;
    }

    QList<quint32> property(xcb_window_t window, const QByteArray &name) const
    {
        QList<quint32> values;
        xcb_get_property_reply_t *reply = xcb_get_property_reply(m_connection,
            xcb_get_property(
                m_connection, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr);
        if (reply && reply->format == 32) {
            const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply));
            values = QList<quint32>(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return values;
    }

    bool isMapped(xcb_window_t window) const
    {
        xcb_get_window_attributes_reply_t *reply = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        const bool mapped = reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
        std::free(reply);
        return mapped;
    }

    // Sets a CARDINAL property, or removes it when there are no values; done by the server when
    // this returns, so a request of another client made after it sees the change.
    void setProperty(
        xcb_window_t window, const QByteArray &name, const QList<quint32> &values) const
    {
        const xcb_void_cookie_t request = values.isEmpty()
            ? xcb_delete_property_checked(m_connection, window, atom(name))
            : xcb_change_property_checked(m_connection, XCB_PROP_MODE_REPLACE, window, atom(name),
                XCB_ATOM_CARDINAL, 32, uint32_t(values.size()), values.constData());
        std::free(xcb_request_check(m_connection, request));
    }

private:
    xcb_connection_t *m_connection;
};
