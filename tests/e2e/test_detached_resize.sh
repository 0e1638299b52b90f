#!/usr/bin/env bash
# The detached window resizes from its edges and remembers the size: the next popover has it.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

config="$XDG_CONFIG_HOME/Tovanel/Tovanel.conf"
stored_size() { grep -q '^windowWidth=600$' "$config" && grep -q '^windowHeight=500$' "$config"; }

e2e_start_desktop
TOVANEL_START_DETACHED=1 start_tovanel
e2e_wait_until 5 tovanel_window_geometry 390x440
read -r x y w h <<<"$(tovanel_window_geometry 390x440)"

# Without a compositor the window is cut to its rounded shape: the corner grip lies along the arc.
e2e_drag $((x + w - 8)) $((y + h - 8)) 210 60 6
e2e_log "after the drag: $(tovanel_windows | tr '\n' ';')"
e2e_wait_until 5 tovanel_window_geometry 600x500
e2e_wait_until 5 stored_size
e2e_screenshot resized-window

# The panel's close button hides the window; the tray icon then opens a popover of that size.
read -r x y _ _ <<<"$(tovanel_window_geometry 600x500)"
xdotool mousemove $((x + 20)) $((y + 20)) click 1
e2e_wait_until 3 bash -c "! xdotool search --onlyvisible --classname '^tovanel$' getwindowgeometry %@ | grep -q 600x500"
click_tray_icon 1
e2e_wait_until 5 tovanel_window_geometry 610x520
e2e_screenshot popover-at-remembered-size
