/*
 * Translates between the string keys of PaintedItemsAccessible and swatch positions, "0" to "17",
 * and forwards each question to the picker or its layout. It keeps no state of its own, so the
 * answers follow the view.
 */
#include "views/paperpicker/paperpickeraccessible.h"

#include "views/paperpicker/paperpickerlayout.h"
#include "views/paperpicker/paperpickerview.h"

namespace {

// The keys are the positions in the display order, which never changes.
int positionOf(const QString &key) { return key.toInt(); }

} // namespace

PaperPickerAccessible::PaperPickerAccessible(PaperPickerView *picker)
    : PaintedItemsAccessible(picker, QAccessible::Grouping, QAccessible::RadioButton)
{
}

PaperPickerView *PaperPickerAccessible::picker() const
{
    // The cast holds because the constructor accepts nothing but a PaperPickerView.
    return static_cast<PaperPickerView *>(widget());
}

QStringList PaperPickerAccessible::itemKeys() const
{
    QStringList keys;
    for (int position = 0; position < PaperPicker::entryCount; ++position) {
        keys.append(QString::number(position));
    }
    return keys;
}

QString PaperPickerAccessible::itemName(const QString &key) const
{
    return PaperPicker::name(PaperPicker::displayOrder()[std::size_t(positionOf(key))]);
}

QAccessible::State PaperPickerAccessible::itemState(const QString &key) const
{
    QAccessible::State state;
    state.checkable = true;
    // selectedPosition() may be empty, and an empty optional equals no position, so then no button
    // is checked.
    state.checked = picker()->selectedPosition() == positionOf(key);
    state.focusable = true;
    state.focused = picker()->focusedSwatch() == positionOf(key);
    // Follows isShown(), not the widget's visibility: a card that is fading out already counts as
    // gone.
    state.invisible = !picker()->isShown();
    return state;
}

QRect PaperPickerAccessible::itemFrame(const QString &key) const
{
    return picker()->swatchFrame(positionOf(key));
}

QStringList PaperPickerAccessible::itemActions(const QString &) const
{
    return { QAccessibleActionInterface::pressAction() };
}

// The action's name is not looked at, since itemActions() offers only the press.
void PaperPickerAccessible::doItemAction(const QString &key, const QString &)
{
    picker()->pick(positionOf(key));
}
