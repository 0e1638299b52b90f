#!/usr/bin/env bash
# Screenshots of the note window as people see it: the popover over the tray icon with eight tabs,
# some coloured and some holding text, and the detached window with thirteen tabs, too many for
# the band, so its arrows show.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

seed_tabs 2 "0 0 Buy oat milk" "1 - " "6 6 Trip to the coast\n- book the ferry\n- pack the rain jacket" \
    "4 4 " "5 - Call the dentist on Monday" "7 11 " "3 3 Draft: reply to Sam" "2 - "

e2e_start_desktop
start_tovanel
click_tray_icon 1
expect_panel_at_tray_icon
# The caret after the text, and the pointer away from the icon, whose tooltip would cover it.
xdotool key ctrl+End mousemove 100 100
e2e_screenshot popover-eight-tabs

for _ in 1 2 3 4 5; do
    xdotool key ctrl+t
done
e2e_wait_until 3 tab_count_is 13
xdotool key ctrl+q
e2e_wait_until 5 process_gone "$TOVANEL_PID"

TOVANEL_START_DETACHED=1 start_tovanel
e2e_wait_until 5 tovanel_window_geometry 390x440
xdotool mousemove 100 100
e2e_screenshot detached-thirteen-tabs
