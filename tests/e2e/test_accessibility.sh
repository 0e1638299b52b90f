#!/usr/bin/env bash
# A screen reader's view of Tovanel, over a real accessibility bus: every control is listed with
# a name and a role, a bottom-bar button and a paper swatch are pressed, an archived note is
# reopened through its row's action, the find counter is read as it changes, and the settings
# window is a dialog of named controls.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"
source "$(dirname "$0")/accessibility.sh"

swatch_checked() { a11y states "radio button" "$1" 2>/dev/null | grep -qx checked; }
active_field_is() { [ "$(tab_field "$(active_tab_id)" "$1")" = "$2" ]; }

seed_tabs 0 "6 - apple pie" "12 - apple juice" "20 - banana"
mkdir -p "$TOVANEL_DATA_DIR/trash"
printf 'Shopping list for the weekend' >"$TOVANEL_DATA_DIR/trash/6F9619FF-8B86-D011-B42D-00C04FC964FF.txt"

e2e_start_desktop
a11y_start_bus
TOVANEL_START_DETACHED=1 start_tovanel
e2e_wait_until 5 tovanel_window_geometry 390x440
a11y_wait_for "page tab list" ""
a11y tree >"$E2E_OUT/tree.txt"

# Every control has a name: the strip's tabs, the note, the bottom bar's nine buttons.
for control in "frame:Tovanel" "page tab:apple pie" "page tab:banana" "push button:New Tab" "text:Note" \
    "push button:Copy (selection or whole note)" "push button:Smaller text (this tab)" \
    "push button:Larger text (this tab)" "push button:Paper color (this tab)" \
    "push button:Recently closed notes" "push button:UPPER CASE" "push button:Sentence case" \
    "push button:lower case" "push button:Remove line breaks"; do
    a11y_has "${control%%:*}" "${control#*:}" || e2e_fail "no ${control%%:*} named '${control#*:}'"
done
if grep -E "push button ''|page tab ''|radio button ''" "$E2E_OUT/tree.txt"; then
    e2e_fail "a control without a name"
fi

a11y do "push button" "Larger text (this tab)" Press
e2e_wait_until 3 active_field_is textSize 16

# The picker's swatches: eighteen radio buttons, Cream checked on a tab without paper.
a11y do "push button" "Paper color (this tab)" Press
a11y_wait_for "radio button" "White"
[ "$(a11y tree | grep -c "radio button '")" -eq 18 ] || e2e_fail "the picker has not 18 swatches"
e2e_wait_until 3 swatch_checked Cream
a11y do "radio button" "White" Press
e2e_wait_until 3 active_field_is paper 11
e2e_wait_until 3 swatch_checked White
e2e_screenshot picker-pressed-through-atspi
xdotool key Escape

# Opened from the keyboard, the picker's ring is the focus a screen reader follows.
focused_is() { [ "$(a11y focused 2>/dev/null)" = "$1" ]; }
xdotool key ctrl+shift+p
e2e_wait_until 5 focused_is "radio button White"
xdotool key Right
e2e_wait_until 5 focused_is "radio button Sand"
xdotool key Escape

# The archive's rows, and a note reopened by its row's action.
a11y do "push button" "Recently closed notes" Press
a11y_wait_for "list item" "Shopping list for the weekend"
a11y do "list item" "Shopping list for the weekend" Reopen
e2e_wait_until 3 tab_count_is 4
e2e_wait_for_file_content "$(active_note_file)" "Shopping list for the weekend"

# The find counter, a status read as it changes.
read -r wx wy _ _ <<<"$(tovanel_window_geometry 390x440)"
xdotool mousemove $((wx + 60)) $((wy + 200)) click 1 key ctrl+f
a11y_wait_for "text" "Search all tabs"
xdotool type --delay 30 "apple"
e2e_wait_until 5 a11y_has "status bar" "1 of 2 · 2 tabs"
xdotool key Return
e2e_wait_until 5 a11y_has "status bar" "2 of 2 · 2 tabs"
xdotool type --delay 30 "zz"
e2e_wait_until 5 a11y_has "status bar" "No matches"
e2e_screenshot find-counter
xdotool key Escape

xdotool key ctrl+comma
a11y_wait_for "dialog" "Tovanel Settings"
for control in "check box:Launch at login" "check box:Transparent background" \
    "push button:Global shortcut"; do
    a11y_has "${control%%:*}" "${control#*:}" || e2e_fail "no ${control%%:*} named '${control#*:}'"
done
