#!/usr/bin/env bash
# A data folder on a tmpfs remounted read-only: the notes open to read, the bar says they cannot
# be changed, typing changes nothing and tries no save; remounted writable, editing comes back
# without a restart and what is typed is saved.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

data_folder_on_tmpfs 1m


seed_tabs 0 "0 - Written before the remount." "3 - A second note."
mkdir -p "$TOVANEL_DATA_DIR/trash"
mount -o remount,ro "$TOVANEL_DATA_DIR"
note=$(active_note_file)

e2e_start_desktop
TOVANEL_START_DETACHED=1 start_tovanel
e2e_wait_until 5 tovanel_window_geometry 390x440
read -r wx wy _ _ <<<"$(tovanel_window_geometry 390x440)"
e2e_wait_until 3 bar_shown_at "$wx" "$wy"
xdotool mousemove $((wx + 40)) $((wy + 300)) click 1
xdotool key ctrl+End
xdotool type --delay 15 " Typed while read-only."
e2e_screenshot read-only
e2e_expect_eq "note on the read-only folder" "$(cat "$note")" "Written before the remount."
if grep -q "could not save" "$E2E_OUT/tovanel.log"; then
    e2e_fail "a save was tried on the read-only folder"
fi

mount -o remount,rw "$TOVANEL_DATA_DIR"
# The writer looks again every 3 seconds.
e2e_wait_until 8 bar_hidden_at "$wx" "$wy"
xdotool key ctrl+End
xdotool type --delay 15 " Typed once writable."
e2e_wait_for_file_content "$note" "Written before the remount. Typed once writable." 5
e2e_screenshot writable-again
