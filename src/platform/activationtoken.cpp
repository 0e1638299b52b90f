#include "platform/activationtoken.h"

#include <QGuiApplication>

void adoptActivationToken(const QString &token)
{
    // Qt reads the variable in the next activateWindow() and clears it.
    if (!token.isEmpty() && QGuiApplication::platformName() == u"wayland") {
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    }
}

bool activateAfterShow(bool wasVisible)
{
    return wasVisible || QGuiApplication::platformName() != u"wayland";
}
