/*
 * Keeps the wanted role as a dynamic property on the widget, where a factory installed on the
 * first call reads it back when Qt builds the interface.
 */
#include "views/paint/accessiblerole.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

const char *const roleProperty = "tovanelAccessibleRole";

QAccessibleInterface *roleFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    // A widget without the property gets null, which leaves it to Qt's other factories.
    const QVariant role = object->property(roleProperty);
    return role.isValid() ? new QAccessibleWidget(
               static_cast<QWidget *>(object), static_cast<QAccessible::Role>(role.toInt()))
                          : nullptr;
}

} // namespace

// Set the role before anything asks for the widget's interface, since the factory reads it only
// while building one.
void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed)
    widget->setProperty(roleProperty, int(role));
}

void announceAlert(QWidget *widget)
{
    if (QAccessible::isActive()) {
        QAccessibleEvent event(widget, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}
