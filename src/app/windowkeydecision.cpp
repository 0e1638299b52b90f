/*
 * Maps one key press and the panel's state to a single action through a chain of tests in which
 * the first match wins. The order carries the rules: Escape, F6, the picker shortcut and the menu
 * keys are settled before other modified keys are turned away, and plain arrows come last.
 */
#include "app/windowkeydecision.h"

namespace {

// The four listed keys carry a control character or no printable text, so producesText alone would
// miss them.
bool writes(const WindowKeyContext &context)
{
    switch (context.key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        return context.producesText;
    }
}

} // namespace

WindowKeyAction decideWindowKey(const WindowKeyContext &context)
{
    if (context.key == Qt::Key_Escape && context.paperPickerOpen) {
        return WindowKeyAction::ClosePaperPicker;
    }
    // With the picker open as well, the test above wins, so the archive closes only on an Escape
    // after the picker is shut.
    if (context.key == Qt::Key_Escape && context.archiveOpen) {
        return WindowKeyAction::CloseArchive;
    }
    if (context.key == Qt::Key_F6 && !(context.modifiers & ~Qt::ShiftModifier)) {
        return context.modifiers & Qt::ShiftModifier ? WindowKeyAction::FocusPreviousPart
                                                     : WindowKeyAction::FocusNextPart;
    }
    if (context.key == Qt::Key_P
        && context.modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return WindowKeyAction::TogglePaperPicker;
    }
    const bool menuKey = context.key == Qt::Key_Menu
        || (context.key == Qt::Key_F10 && context.modifiers == Qt::ShiftModifier);
    if (menuKey && !context.editorFocused && !context.otherControlFocused) {
        return WindowKeyAction::ShowTabMenu;
    }
    // Shift is allowed so selecting with the keyboard still switches tabs from outside the editor;
    // keypad arrows carry the keypad flag and count as arrows.
    constexpr Qt::KeyboardModifiers blocking
        = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (context.modifiers & blocking) {
        return WindowKeyAction::NotHandled;
    }
    // Stands before the search check, so a character typed with nothing focused reaches the note
    // even during a search.
    if (!context.archiveOpen && !context.editorFocused && !context.otherControlFocused
        && writes(context)) {
        return WindowKeyAction::TypeIntoEditor;
    }
    if (context.searchActive || context.archiveOpen) {
        return WindowKeyAction::NotHandled;
    }
    // A focused button or the picker's swatches keep their arrows.
    if (context.otherControlFocused) {
        return WindowKeyAction::NotHandled;
    }
    // Arrows typed in the editor stop here and move its caret; just an Up at the very start is
    // taken from it.
    if (context.editorFocused) {
        return context.key == Qt::Key_Up && context.caretAtStart ? WindowKeyAction::LeaveEditor
                                                                 : WindowKeyAction::NotHandled;
    }
    switch (context.key) {
    case Qt::Key_Left:
        return WindowKeyAction::SelectPreviousTab;
    case Qt::Key_Right:
        return WindowKeyAction::SelectNextTab;
    case Qt::Key_Down:
        return WindowKeyAction::EnterEditorAtStart;
    default:
        return WindowKeyAction::NotHandled;
    }
}
