/*
 * Turns a D-Bus broadcast into a Qt signal, dropping change types other than the palette's.
 */
#include "platform/kdepalettewatch.h"

#include <QDBusConnection>

namespace {

// KGlobalSettings' change types: 0 is the palette.
constexpr int paletteChange = 0;

} // namespace

KdePaletteWatch::KdePaletteWatch(QObject *parent)
    : QObject(parent)
{
    // An empty service name matches the signal from any sender on the bus.
    QDBusConnection::sessionBus().connect(QString(), QStringLiteral("/KGlobalSettings"),
        QStringLiteral("org.kde.KGlobalSettings"), QStringLiteral("notifyChange"), this,
        SLOT(onNotifyChange(int, int)));
}

void KdePaletteWatch::onNotifyChange(int type, int)
{
    if (type == paletteChange) {
        Q_EMIT paletteChanged();
    }
}
