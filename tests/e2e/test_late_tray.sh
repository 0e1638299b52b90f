#!/usr/bin/env bash
# Started before any tray host (autostart before the panel): the detached window keeps the notes
# reachable, and the icon appears once a tray comes up.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

e2e_start_x
e2e_spawn "$TOVANEL_BIN" >>"$E2E_OUT/tovanel.log" 2>&1
e2e_wait_until 10 tovanel_window_geometry 390x440
xdotool type --delay 15 "No tray yet"
e2e_wait_for_file_content "$(active_note_file)" "No tray yet" 3

e2e_start_wm
e2e_wait_until 10 tray_icon_geometry
# With the window open a tray click brings it forward and opens no popover.
click_tray_icon 1
e2e_wait_until 3 tovanel_window_geometry 390x440
tovanel_window_geometry 400x460 >/dev/null && e2e_fail "a popover opened beside the window"
e2e_screenshot late-tray
