#pragma once

#include <Qt>

// The navigation keys the panel windows handle before their widgets see them: Escape closes the
// open paper picker, however it was opened, and no more (not the popover around it); otherwise
// the archive, Up at the very start of the note leaves the editor, Left/Right then switch tabs and
// Down re-enters the editor at the top. F6 and Shift+F6 move the focus between the parts of
// the panel (tab strip, find field, editor or archive, bottom bar); Ctrl+Shift+P opens the paper
// picker for the keyboard; the Menu key and Shift+F10 outside the editor open the active tab's
// menu. A key that writes (a character, Return, Backspace,
// Delete) while no control has the focus, after a click on a tab chip say, is not lost: it goes
// into the editor. Pure; the key monitor gathers the context.

struct WindowKeyContext {
    int key = 0; // Qt::Key
    Qt::KeyboardModifiers modifiers;
    bool archiveOpen = false;
    bool paperPickerOpen = false;
    bool searchActive = false;
    bool editorFocused = false;
    bool caretAtStart = false; // empty selection at position 0
    bool producesText = false; // the key types a printable character
    bool otherControlFocused = false; // a widget other than the editor has the focus
};

enum class WindowKeyAction {
    NotHandled, // the key goes on to its widget
    ClosePaperPicker,
    FocusNextPart,
    FocusPreviousPart,
    TogglePaperPicker,
    ShowTabMenu,
    CloseArchive,
    LeaveEditor,
    SelectPreviousTab,
    SelectNextTab,
    EnterEditorAtStart,
    TypeIntoEditor, // focus the editor and hand it the key
};

[[nodiscard]] WindowKeyAction decideWindowKey(const WindowKeyContext &context);
