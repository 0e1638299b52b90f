#!/usr/bin/env bash
# The detached window at start; "Quit Tovanel" from the status menu and Ctrl+Q both quit with the
# last keystrokes saved.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

e2e_start_desktop
TOVANEL_START_DETACHED=1 start_tovanel
e2e_wait_until 5 tovanel_window_geometry 390x440
read -r wx wy _ _ <<<"$(tovanel_window_geometry 390x440)"
e2e_log "detached window at $wx,$wy"
# A click into the window while another program has the focus activates it and acts at once.
e2e_start_other_client
# Below and left of the other window, which the window manager centres.
xdotool mousemove $((wx + 40)) $((wy + 400)) click 1
xdotool type --delay 15 "Written in the detached window"
e2e_wait_for_file_content "$(active_note_file)" "Written in the detached window" 3
e2e_screenshot detached-window

xdotool type --delay 15 ", and more"
click_tray_icon 3
e2e_wait_until 3 status_menu_geometry
read -r mx my mw mh <<<"$(status_menu_geometry)"
e2e_screenshot status-menu
# "Quit Tovanel" is the menu's last item.
xdotool mousemove $((mx + mw / 2)) $((my + mh - 11)) click 1
e2e_wait_until 5 process_gone "$TOVANEL_PID"
e2e_expect_eq "note after Quit Tovanel" "$(cat "$(active_note_file)")" \
    "Written in the detached window, and more"

# Ctrl+Q right after typing: the pending autosave is written on the way out.
start_tovanel
click_tray_icon 1
e2e_wait_until 5 tovanel_window_geometry 400x460
xdotool key ctrl+End
xdotool type --delay 5 " Ctrl+Q"
xdotool key ctrl+q
e2e_wait_until 5 process_gone "$TOVANEL_PID"
e2e_expect_eq "note after Ctrl+Q" "$(cat "$(active_note_file)")" \
    "Written in the detached window, and more Ctrl+Q"

# SIGTERM right after typing: the signal ends the run through the same quit path.
start_tovanel
click_tray_icon 1
e2e_wait_until 5 tovanel_window_geometry 400x460
xdotool key ctrl+End
xdotool type --delay 5 " TERM"
kill -TERM "$TOVANEL_PID"
e2e_wait_until 5 process_gone "$TOVANEL_PID"
e2e_expect_eq "note after SIGTERM" "$(cat "$(active_note_file)")" \
    "Written in the detached window, and more Ctrl+Q TERM"
