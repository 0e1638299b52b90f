#pragma once

#include <QKeySequence>

class QWidget;

// Adds the keys that do what a control does to its tooltip, in the desktop's notation: "Larger
// text (this tab) (Ctrl++)". The accessible name stays the control's name alone.
void showKeysInToolTip(QWidget *control, const QKeySequence &keys);
