#pragma once

#include <QAccessible>

class QWidget;

// Shows a widget to assistive technology in another role than Qt would give it: a dialog for
// the settings window, a status (the find counter) or an alert (the save notice) whose name
// changes a screen reader reads out on its own. A status or an alert keeps its accessible name
// equal to the text it shows; Qt tells each change of it.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

// Tells assistive technology that the alert has something new to say.
void announceAlert(QWidget *widget);
