/*
 * Three sets of rules that each turn a PresentationState into one ToggleAction, without side
 * effects. Each asks about the detached window first, so the popover flags count only while that
 * window is not visible.
 */
#include "app/togglerules.h"

ToggleAction trayClickAction(const PresentationState &state)
{
    if (state.detachedVisible) {
        return ToggleAction::RaiseDetached;
    }
    if (!state.popoverShown) {
        return ToggleAction::ShowPopover;
    }
    if (state.popoverOffscreen) {
        return ToggleAction::ReopenPopover;
    }
    return ToggleAction::ClosePopover;
}

ToggleAction hotkeyAction(const PresentationState &state)
{
    if (state.detachedVisible) {
        return state.detachedIsActive ? ToggleAction::HideDetached
                                      : ToggleAction::RaiseDetachedAndFocusEditor;
    }
    // Whether the popover is off screen is not asked here: it is closed either way, where
    // trayClickAction would reopen it.
    if (state.popoverShown) {
        return ToggleAction::ClosePopover;
    }
    return ToggleAction::ShowPopoverAndFocusEditor;
}

ToggleAction showAction(const PresentationState &state)
{
    if (state.detachedVisible) {
        return state.detachedIsActive ? ToggleAction::LeaveAsIs
                                      : ToggleAction::RaiseDetachedAndFocusEditor;
    }
    if (state.popoverShown && !state.popoverOffscreen) {
        return ToggleAction::LeaveAsIs;
    }
    return state.popoverShown ? ToggleAction::ReopenPopover
                              : ToggleAction::ShowPopoverAndFocusEditor;
}
