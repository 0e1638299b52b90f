#!/usr/bin/env bash
# Moved by the tab strip's filler, the detached window keeps the point pressed under the pointer,
# the way the pointer went before the drag began included, and when it hangs off the screen's edge.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

e2e_start_desktop
TOVANEL_START_DETACHED=1 start_tovanel
e2e_wait_until 5 tovanel_window_geometry 390x440
read -r x y _ _ <<<"$(tovanel_window_geometry 390x440)"

# On the strip's filler, right of the plus button; the first step alone passes the drag distance.
press_x=$((x + 370)) press_y=$((y + 15))
e2e_press_and_move "$press_x" "$press_y" 30 20 1
e2e_move_in_steps $((press_x + 30)) $((press_y + 20)) -150 -60 6
xdotool mouseup 1
expected="$((x - 120)) $((y - 40)) 390 440"
moved_with_pointer() { [[ "$(tovanel_window_geometry 390x440)" == "$expected" ]]; }
e2e_log "after the drag: $(tovanel_windows | tr '\n' ';') expected $expected"
e2e_wait_until 5 moved_with_pointer
e2e_screenshot moved-window

# Hanging off the left edge, grabbed again: it still moves with the pointer, not from the edge.
# Each press on the strip's filler right of the add button, clear of where the last drag let go
# (or it would be the second click of a double click).
read -r x y _ _ <<<"$(tovanel_window_geometry 390x440)"
e2e_drag $((x + 350)) $((y + 20)) $((100 - x - 350)) 0
expected="-250 $y 390 440"
e2e_wait_until 5 moved_with_pointer
e2e_drag 110 $((y + 20)) 100 50
expected="-150 $((y + 50)) 390 440"
e2e_log "after grabbing it off the edge: $(tovanel_windows | tr '\n' ';') expected $expected"
e2e_wait_until 5 moved_with_pointer
e2e_screenshot moved-off-the-edge
e2e_drag 200 $((y + 70)) 300 0
expected="150 $((y + 50)) 390 440"
e2e_wait_until 5 moved_with_pointer

# The window manager gave the pointer back: the next click lands, on the close button.
read -r x y _ _ <<<"$(tovanel_window_geometry 390x440)"
xdotool mousemove $((x + 20)) $((y + 20)) click 1
detached_hidden() { ! tovanel_window_geometry 390x440; }
e2e_wait_until 3 detached_hidden
