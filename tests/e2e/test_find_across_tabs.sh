#!/usr/bin/env bash
# Find across tabs: a word found only in another tab shows that tab with the hit, Escape leaves the
# hit selected and typing replaces it in that note's file.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

active_is() { [ "$(active_tab_id)" = "$1" ]; }
active_is_not() { [ "$(active_tab_id)" != "$1" ]; }

e2e_start_desktop
TOVANEL_START_DETACHED=1 start_tovanel
e2e_wait_until 5 tovanel_window_geometry 390x440
read -r wx wy _ _ <<<"$(tovanel_window_geometry 390x440)"
xdotool mousemove $((wx + 60)) $((wy + 200)) click 1
xdotool type --delay 15 "Pears, apples and a plum"
first=$(active_tab_id)
xdotool key ctrl+2
e2e_wait_until 3 active_is_not "$first"
second=$(active_tab_id)
xdotool type --delay 15 "Call the plumber about the sink"
e2e_wait_for_file_content "$TOVANEL_DATA_DIR/notes/$second.txt" "Call the plumber about the sink"
xdotool key ctrl+1
e2e_wait_until 3 active_is "$first"

xdotool key ctrl+f
xdotool type --delay 30 "plumber"
e2e_wait_until 3 active_is "$second"
e2e_screenshot find-in-another-tab
xdotool key Escape
xdotool type --delay 30 "electrician"
e2e_wait_for_file_content "$TOVANEL_DATA_DIR/notes/$second.txt" "Call the electrician about the sink"

# A query found in both notes rings both chips, dims the others and paints the shown note's hits.
before=$(e2e_screen_hash)
xdotool key ctrl+f
xdotool type --delay 30 "a"
e2e_wait_for_redraw 3 "$before"
e2e_screenshot find-bar-with-hits
xdotool key Escape
