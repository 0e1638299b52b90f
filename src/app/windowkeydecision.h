#pragma once

#include <Qt>

// The navigation keys the panel windows handle before their widgets see them: Escape closes the
// archive, Up at the very start of the note leaves the editor, Left/Right then switch tabs and
// Down re-enters the editor at the top. Pure; the key monitor gathers the context.

struct WindowKeyContext {
    int key = 0; // Qt::Key
    Qt::KeyboardModifiers modifiers;
    bool archiveOpen = false;
    bool searchActive = false;
    bool editorFocused = false;
    bool caretAtStart = false; // empty selection at position 0
};

enum class WindowKeyAction {
    NotHandled, // the key goes on to its widget
    CloseArchive,
    LeaveEditor,
    SelectPreviousTab,
    SelectNextTab,
    EnterEditorAtStart,
};

[[nodiscard]] WindowKeyAction decideWindowKey(const WindowKeyContext &context);
