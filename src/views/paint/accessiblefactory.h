#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>

// Makes Qt build an Accessible interface for every widget of class Widget, once per process.
// Call it before anything asks for such a widget's interface (a name set in its constructor does),
// as Qt keeps the interface it made first.
template <typename Widget, typename Accessible>
void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString &className, QObject *object) -> QAccessibleInterface * {
                if (object && object->isWidgetType()
                    && className == QLatin1String(Widget::staticMetaObject.className())) {
                    return new Accessible(static_cast<Widget *>(object));
                }
                return nullptr;
            });
        return true;
    }();
    Q_UNUSED(installed)
}
