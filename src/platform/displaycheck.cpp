/*
 * Finds out before Qt starts whether a display can be expected, and turns a missing one into a
 * message and an exit status. Environment variables are looked at first, and an X connection is
 * tried only when they leave the matter to DISPLAY.
 */
#include "platform/displaycheck.h"

#include <QTextStream>

#include <xcb/xcb.h>

#include <cstdio>

namespace {

bool canConnectToX(const QByteArray &display)
{
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns an object even when it fails, so it is released in both cases.
    xcb_disconnect(connection);
    return connected;
}

} // namespace

std::optional<QString> missingDisplayMessage()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return std::nullopt;
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        return QStringLiteral("tovanel: no display found (DISPLAY and WAYLAND_DISPLAY are unset)");
    }
    if (!canConnectToX(display)) {
        return QStringLiteral("tovanel: cannot open display %1")
            .arg(QString::fromLocal8Bit(display));
    }
    return std::nullopt;
}

std::optional<int> reportMissingDisplay()
{
    const std::optional<QString> message = missingDisplayMessage();
    if (!message) {
        return std::nullopt;
    }
    QTextStream(stderr) << *message << '\n';
    return 1;
}
