/*
 * Looks through the X events Qt receives and emits trayChanged when a MANAGER message names this
 * screen's tray selection. Without a connection the constructor returns before installing the
 * filter.
 */
#include "platform/x11traymanagerwatch.h"

#include "platform/x11connection.h"

#include <QCoreApplication>

X11TrayManagerWatch::X11TrayManagerWatch(QObject *parent)
    : QObject(parent)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection) {
        return;
    }
    const QList<xcb_atom_t> atoms = x11Atoms(connection,
        { "MANAGER", QByteArray("_NET_SYSTEM_TRAY_S") + QByteArray::number(x11DefaultScreen()) });
    m_manager = atoms[0];
    m_selection = atoms[1];
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11TrayManagerWatch::~X11TrayManagerWatch()
{
    if (m_manager != XCB_ATOM_NONE) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool X11TrayManagerWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event sent by a client, as this one is: 161 masked gives 33,
    // XCB_CLIENT_MESSAGE.
    if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE) {
        return false;
    }
    const auto *client = reinterpret_cast<const xcb_client_message_event_t *>(event);
    // Owners of other selections announce themselves with MANAGER too; the second data word says
    // which selection was taken.
    if (client->type == m_manager && client->format == 32
        && client->data.data32[1] == m_selection) {
        // After Qt's own handling of the message, which docks the icon anew.
        QMetaObject::invokeMethod(this, &X11TrayManagerWatch::trayChanged, Qt::QueuedConnection);
    }
    // Returning false even on a match lets Qt handle the message itself.
    return false;
}
