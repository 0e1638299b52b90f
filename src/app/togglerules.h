#pragma once

// What a tray click or the global shortcut does to the two presentations. Pure: the caller
// gathers the state, applies the answer. The first matching rule wins.

struct PresentationState {
    bool detachedVisible = false;
    bool detachedIsActive = false; // the detached window has keyboard focus in the active app
    bool popoverShown = false;
    bool popoverOffscreen = false;
};

enum class ToggleAction {
    RaiseDetached, // re-centred first when off screen; never hidden by a tray click
    RaiseDetachedAndFocusEditor,
    HideDetached,
    ShowPopover,
    ShowPopoverAndFocusEditor,
    ReopenPopover, // closed and shown again under the icon
    ClosePopover,
    LeaveAsIs, // the notes are already in front
};

[[nodiscard]] ToggleAction trayClickAction(const PresentationState &state);
[[nodiscard]] ToggleAction hotkeyAction(const PresentationState &state);
// --show and a second plain start: bring the notes to the front, never hide them.
[[nodiscard]] ToggleAction showAction(const PresentationState &state);
