#!/usr/bin/env bash
# The tray icon opens the panel by it; typing saves the note; Ctrl+T and Ctrl+W add and archive tabs.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

e2e_start_desktop
start_tovanel

click_tray_icon 1
expect_panel_at_tray_icon
xdotool type --delay 15 "Buy oat milk"
e2e_wait_for_file_content "$(active_note_file)" "Buy oat milk" 3
e2e_screenshot panel-under-tray-icon

e2e_expect_eq "tabs at start" "$(tab_count)" 8
xdotool key ctrl+t
e2e_wait_until 3 tab_count_is 9
new_tab=$(active_tab_id)
xdotool type --delay 15 "A note to archive"
e2e_wait_for_file_content "$(active_note_file)" "A note to archive" 3
xdotool key ctrl+w
e2e_wait_until 3 tab_count_is 8
manifest | grep -q "$new_tab" && e2e_fail "closed tab $new_tab is still in the manifest"
e2e_wait_until 3 archive_holds "A note to archive"

# A second left click closes the panel again.
click_tray_icon 1
panel_hidden() { ! tovanel_window_geometry 400x460; }
e2e_wait_until 3 panel_hidden

# The status menu's first item opens the settings window.
click_tray_icon 3
e2e_wait_until 3 status_menu_geometry
read -r mx my mw _ <<<"$(status_menu_geometry)"
xdotool mousemove $((mx + mw / 2)) $((my + 11)) click 1
e2e_wait_for_window --name '^Tovanel Settings$' 5 >/dev/null

# After the menu, a left click toggles the panel again and shows no menu.
click_tray_icon 1
expect_panel_at_tray_icon
status_menu_geometry >/dev/null && e2e_fail "the status menu came back on a left click"
true
