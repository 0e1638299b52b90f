#!/usr/bin/env bash
# Started before the tray (autostart before the panel) on one kind of host (HOST_KIND, see
# hosts.sh): the detached window keeps the notes reachable, and the icon appears with the tray.
E2E_NAME=host_late_$HOST_KIND
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"
source "$(dirname "$0")/hosts.sh"

host_start_session
host_start_tovanel
e2e_wait_until 10 host_panel_geometry
e2e_wait_until 5 host_panel_focused
host_type "No tray yet"
e2e_wait_for_file_content "$(active_note_file)" "No tray yet" 3

host_start_tray
e2e_wait_until 15 host_icon_position
HOST_ICON=$(host_icon_position)
e2e_log "tray icon at $HOST_ICON"
# With the window open a click on the icon brings it forward, and nothing else opens.
host_click $HOST_ICON 1
e2e_wait_until 5 host_panel_focused
e2e_expect_eq "note windows shown" "$(host_panel_count)" 1
host_screenshot late-tray >/dev/null
