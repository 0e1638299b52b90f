/*
 * Stores a role on a widget as a dynamic property, and answers Qt's request for an accessible
 * interface of such a widget with a QAccessibleWidget in that role. For other objects the factory
 * returns null, which leaves them to Qt's other factories.
 */
#include "views/paint/liveregion.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

const char *const liveRole = "tovanelLiveRole";

QAccessibleInterface *liveFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    const QVariant role = object->property(liveRole);
    return role.isValid() ? new QAccessibleWidget(
               static_cast<QWidget *>(object), static_cast<QAccessible::Role>(role.toInt()))
                          : nullptr;
}

} // namespace

void showAsLiveRegion(QWidget *widget, QAccessible::Role role)
{
    // A local static's initialiser runs once, so marking many widgets installs the factory a
    // single time.
    static const bool installed = [] {
        QAccessible::installFactory(liveFactory);
        return true;
    }();
    Q_UNUSED(installed)
    widget->setProperty(liveRole, int(role));
}

void announceAlert(QWidget *widget)
{
    if (QAccessible::isActive()) {
        QAccessibleEvent event(widget, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}
