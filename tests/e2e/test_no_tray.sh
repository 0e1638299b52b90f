#!/usr/bin/env bash
# With no tray and no window manager (a bare X session), --show and --toggle open the detached
# window in place of a popover that would have nothing to point at: it stays and takes typing.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

window_open() { tovanel_window_geometry 390x440; }
window_closed() { ! window_open; }
note_holds() { e2e_file_holds "$(active_note_file)" "$1"; }

e2e_start_x
e2e_spawn "$TOVANEL_BIN" >>"$E2E_OUT/tovanel.log" 2>&1
e2e_wait_until 10 window_open
read -r x y _ _ <<<"$(tovanel_window_geometry 390x440)"
xdotool mousemove $((x + 20)) $((y + 20)) click 1
e2e_wait_until 3 window_closed

"$TOVANEL_BIN" --show
e2e_wait_until 5 window_open
# Typing reaches the note only if the window stayed open and holds the focus.
xdotool type --delay 15 "shown"
e2e_wait_until 5 note_holds "shown"
tovanel_window_geometry 400x460 >/dev/null && e2e_fail "a popover opened"
e2e_screenshot shown

"$TOVANEL_BIN" --toggle
e2e_wait_until 5 window_closed
"$TOVANEL_BIN" --toggle
e2e_wait_until 5 window_open
xdotool type --delay 15 " again"
e2e_wait_until 5 note_holds "shown again"
