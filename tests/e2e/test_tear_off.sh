#!/usr/bin/env bash
# Dragged by the tab strip's empty end, the popover turns into the detached window under the
# pointer, and typing goes on where the caret was.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

e2e_start_desktop
start_tovanel

click_tray_icon 1
expect_panel_at_tray_icon
xdotool type --delay 15 "Torn off"
e2e_wait_for_file_content "$(active_note_file)" "Torn off" 3

# The note sits inside the popover's 5 px frame; the strip's filler is right of the plus button.
read -r px py _ _ <<<"$(tovanel_window_geometry 400x460)"
press_x=$((px + 5 + 370)) press_y=$((py + 5 + 15))
e2e_drag "$press_x" "$press_y" -120 -180 6
e2e_wait_until 5 tovanel_window_geometry 390x440
popover_gone() { ! tovanel_window_geometry 400x460; }
e2e_wait_until 3 popover_gone
read -r wx wy _ _ <<<"$(tovanel_window_geometry 390x440)"
e2e_log "popover content at $((px + 5)),$((py + 5)), window now at $wx,$wy"
((wx == px + 5 - 120 && wy == py + 5 - 180)) || e2e_fail "the window did not keep the pressed point"
e2e_screenshot torn-off

xdotool type --delay 15 " and typed on"
e2e_wait_for_file_content "$(active_note_file)" "Torn off and typed on" 3
