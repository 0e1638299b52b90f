/*
 * Rebuilds the tooltip from the control's accessible name, so that name must be set first.
 */
#include "views/paint/keyhint.h"

#include <QCoreApplication>
#include <QWidget>

void showKeysInToolTip(QWidget *control, const QKeySequence &keys)
{
    control->setToolTip(
        QCoreApplication::translate("KeyHint", "%1 (%2)")
            .arg(control->accessibleName(), keys.toString(QKeySequence::NativeText)));
}
