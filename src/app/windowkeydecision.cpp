#include "app/windowkeydecision.h"

namespace {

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
    if (context.key == Qt::Key_Escape && context.archiveOpen) {
        return WindowKeyAction::CloseArchive;
    }
    // Shift is allowed so selecting with the keyboard still switches tabs from outside the editor;
    // keypad arrows carry the keypad flag and count as arrows.
    constexpr Qt::KeyboardModifiers blocking
        = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (context.modifiers & blocking) {
        return WindowKeyAction::NotHandled;
    }
    if (!context.archiveOpen && !context.editorFocused && !context.otherControlFocused
        && writes(context)) {
        return WindowKeyAction::TypeIntoEditor;
    }
    if (context.searchActive || context.archiveOpen) {
        return WindowKeyAction::NotHandled;
    }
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
