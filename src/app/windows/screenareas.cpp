/*
 * Collects each screen's available geometry into a list, empty when there is no screen.
 */
#include "app/windows/screenareas.h"

#include <QGuiApplication>
#include <QScreen>

QList<QRect> availableScreenAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens()) {
        areas.append(screen->availableGeometry());
    }
    return areas;
}
