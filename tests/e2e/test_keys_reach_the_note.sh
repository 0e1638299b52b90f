#!/usr/bin/env bash
# No keystroke is lost on the real window: letters typed right after a click on a tab chip land
# in that tab's note, and the archive opened while the find bar is open still closes with Escape,
# after which typing reaches the note again.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

seed_tabs 0 "0 - first note" "3 - " "6 - "
active_note_holds() { e2e_file_holds "$(active_note_file)" "$1"; }
second_tab() { manifest | grep -o '"id":"[^"]*"' | sed -n 2p | cut -d'"' -f4; }
active_is_second() { [ "$(active_tab_id)" = "$(second_tab)" ]; }

e2e_start_desktop
TOVANEL_START_DETACHED=1 start_tovanel
e2e_wait_until 5 tovanel_window_geometry 390x440
read -r x y _ _ <<<"$(tovanel_window_geometry 390x440)"

# Three tabs at 390 px: chips 31 px apart, the first centred at x 61, in the strip's middle.
xdotool mousemove $((x + 61 + 31)) $((y + 20)) click 1
e2e_wait_until 3 active_is_second
xdotool type --delay 30 "typed after a click"
e2e_wait_until 3 active_note_holds "typed after a click"

# The archive over an open search, then Escape: the note is back and takes the keys.
xdotool key ctrl+f
xdotool type --delay 30 "click"
before=$(e2e_screen_hash)
xdotool key ctrl+shift+t
e2e_wait_for_redraw 3 "$before"
e2e_screenshot archive-over-search
before=$(e2e_screen_hash)
xdotool key Escape
e2e_wait_for_redraw 3 "$before"
e2e_screenshot archive-closed
# Closing the search left the hit selected.
xdotool key End
xdotool type --delay 30 "!"
e2e_wait_until 3 active_note_holds "typed after a click!"
