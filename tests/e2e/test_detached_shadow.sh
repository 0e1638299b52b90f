#!/usr/bin/env bash
# With a compositor the detached window draws a soft shadow around the panel, in a margin that is
# not part of the panel's size: resizing stores the panel's size, and the next popover has it.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

margin=18
config="$XDG_CONFIG_HOME/Tovanel/Tovanel.conf"
stored_size() { grep -q "^windowWidth=$1\$" "$config" && grep -q "^windowHeight=$2\$" "$config"; }
# The grey level (0-255) of a screen pixel.
grey_at()
{
    import -window root -crop "1x1+$1+$2" -colorspace Gray -format '%[fx:int(255*p{0,0})]' info:
}

e2e_start_desktop
e2e_start_compositor
# A light window under the panel's lower edge, for the shadow to fall on.
e2e_spawn xmessage -name e2e-backdrop -bg white -geometry 700x200+290+540 " " \
    >"$E2E_OUT/xmessage.log" 2>&1
e2e_wait_for_window --classname e2e-backdrop >/dev/null
TOVANEL_START_DETACHED=1 start_tovanel
window="$((390 + 2 * margin))x$((440 + 2 * margin))"
e2e_wait_until 5 tovanel_window_geometry "$window"
read -r x y w h <<<"$(tovanel_window_geometry "$window")"
e2e_screenshot shadow >/dev/null

# Just below the panel's lower edge is darker than the backdrop further down.
below=$(grey_at $((x + w / 2)) $((y + h - margin + 3)))
backdrop=$(grey_at $((x + w / 2)) $((y + h + 40)))
e2e_log "grey below the panel $below, backdrop $backdrop"
((backdrop - below >= 25)) || e2e_fail "no shadow under the panel ($below against $backdrop)"

# The right edge's grip, grabbed in the shadow beside it.
grip_x=$((x + w - margin + 3)) grip_y=$((y + h / 2))
e2e_drag "$grip_x" "$grip_y" 60 0 6
e2e_wait_until 5 tovanel_window_geometry "$((450 + 2 * margin))x$((440 + 2 * margin))"
e2e_wait_until 5 stored_size 450 440
e2e_screenshot resized >/dev/null
