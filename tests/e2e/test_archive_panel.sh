#!/usr/bin/env bash
# The archive of closed notes: a closed note is reopened into a new tab, and deleted for good
# with the delete button and its "Delete?".
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

archive_lacks() { ! archive_holds "$1"; }
tabs_are() { [ "$(tab_count)" -eq "$1" ]; }

e2e_start_desktop
TOVANEL_START_DETACHED=1 start_tovanel
e2e_wait_until 5 tovanel_window_geometry 390x440
read -r wx wy _ _ <<<"$(tovanel_window_geometry 390x440)"
xdotool mousemove $((wx + 60)) $((wy + 200)) click 1
before=$(e2e_screen_hash)
xdotool key ctrl+shift+t
e2e_wait_for_redraw 3 "$before"
e2e_screenshot archive-empty
xdotool key Escape

# Three notes of some substance, closed one after the other.
for text in "Shopping list for the weekend" "Ideas for the garden this spring" "Call the plumber about the sink"; do
    xdotool key ctrl+t
    e2e_wait_until 3 tabs_are 9
    xdotool type --delay 10 "$text"
    e2e_wait_for_file_content "$(active_note_file)" "$text"
    xdotool key ctrl+w
    e2e_wait_until 3 archive_holds "$text"
    e2e_wait_until 3 tabs_are 8
done

# Reopen the newest from the keyboard: it comes back as a new tab at the end.
before=$(e2e_screen_hash)
xdotool key ctrl+shift+t
e2e_wait_for_redraw 3 "$before"
xdotool key Down Return
e2e_wait_until 3 tabs_are 9
e2e_wait_for_file_content "$(active_note_file)" "Call the plumber about the sink"
last_tab=$(manifest | grep -o '"id":"[^"]*"' | tail -n 1 | cut -d'"' -f4)
e2e_expect_eq "reopened tab is the last" "$(active_tab_id)" "$last_tab"

# Rows: the header is under the 40-point tab strip, then 40 for the header and 8 of inset; rows
# are 36 high with 2 between them.
row_y() { echo $((wy + 40 + 40 + 8 + $1 * 38 + 18)); }
before=$(e2e_screen_hash)
xdotool key ctrl+shift+t
e2e_wait_for_redraw 3 "$before"
before=$(e2e_screen_hash)
xdotool mousemove $((wx + 100)) "$(row_y 1)"
e2e_wait_for_redraw 3 "$before"
e2e_screenshot archive-hovered-row
# The delete button sits at the row's trailing edge, "Delete?" over the same place.
before=$(e2e_screen_hash)
xdotool mousemove $((wx + 390 - 8 - 10 - 11)) "$(row_y 1)" click 1
e2e_wait_for_redraw 3 "$before"
e2e_screenshot archive-delete-asked
xdotool mousemove $((wx + 390 - 8 - 10 - 20)) "$(row_y 1)" click 1
e2e_wait_until 3 archive_lacks "Ideas for the garden this spring"
archive_holds "Shopping list for the weekend" || e2e_fail "the other notes stay"
