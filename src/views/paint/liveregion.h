#pragma once

#include <QAccessible>

class QWidget;

// Shows a widget to assistive technology in a role a screen reader reads out on its own when
// the widget's name changes: a status (the find counter) or an alert (the save notice). The
// widget keeps its accessible name equal to the text it shows; Qt tells each change of it.
void showAsLiveRegion(QWidget *widget, QAccessible::Role role);

// Tells assistive technology that the alert has something new to say.
void announceAlert(QWidget *widget);
