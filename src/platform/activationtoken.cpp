#include "platform/activationtoken.h"

#include <QGuiApplication>

void adoptActivationToken(const QString &token)
{
    // Qt reads the variable in the next activateWindow() and clears it.
    if (!token.isEmpty() && QGuiApplication::platformName() == u"wayland") {
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    }
}

void activateOnlyOnRequest()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // The backend's connection is the only one from this signal to the application object.
    if (QGuiApplication::platformName() == u"wayland") {
        QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
    }
#endif
}
