#!/usr/bin/env bash
# Tovanel from the keyboard alone, from the start: add a tab and type, size the text, choose a
# paper in the picker, run a transform from the bottom bar and undo it with the selection kept,
# close the note and reopen it from the archive, find across tabs and open the settings.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

seed_tabs 0 "0 - the keyboard is enough" "3 - "
first_tab=$(manifest | grep -o '"id":"[^"]*"' | head -n 1 | cut -d'"' -f4)
active_note_holds() { e2e_file_holds "$(active_note_file)" "$1"; }
active_field_is() { [ "$(tab_field "$(active_tab_id)" "$1")" = "$2" ]; }
active_is_first() { [ "$(active_tab_id)" = "$first_tab" ]; }
keys() { xdotool key --delay 60 "$@"; }

e2e_start_desktop
TOVANEL_START_DETACHED=1 start_tovanel
e2e_wait_until 5 tovanel_window_geometry 390x440
window=$(tovanel_window_id 390x440)
xdotool windowactivate --sync "$window"

keys ctrl+t
e2e_wait_until 3 tab_count_is 3
xdotool type --delay 30 "typed with the keys"
e2e_wait_until 3 active_note_holds "typed with the keys"

keys ctrl+plus ctrl+plus
e2e_wait_until 3 active_field_is textSize 17
keys ctrl+0
e2e_wait_until 3 active_field_is textSize 15

# The picker opens on its swatches: Right to White, Return picks it, Escape closes the card and
# leaves the focus on the paper button; F6 goes on to the strip, then the note.
keys ctrl+shift+p Right Return
e2e_wait_until 3 active_field_is paper 11
e2e_screenshot picker-from-the-keyboard
keys Escape F6 F6

# "keys" selected, then UPPER CASE from the bottom bar: F6 reaches its first button, Tab the
# next ones (copy, smaller, larger, paper, archive, UPPER CASE).
keys End ctrl+shift+Left
keys F6 Tab Tab Tab Tab Tab Return
e2e_wait_until 3 active_note_holds "typed with the KEYS"
keys F6 F6 ctrl+z
e2e_wait_until 3 active_note_holds "typed with the keys"
# Undo gave the selection back: Sentence case rewrites that word alone.
keys F6 Tab Tab Tab Tab Tab Tab Return
e2e_wait_until 3 active_note_holds "typed with the Keys"
e2e_screenshot after-transforms

# Closed and reopened from the archive.
keys F6 F6 ctrl+w
e2e_wait_until 3 tab_count_is 2
e2e_wait_until 3 archive_holds "typed with the Keys"
keys ctrl+shift+t Down Return
e2e_wait_until 3 tab_count_is 3
e2e_wait_until 3 active_note_holds "typed with the Keys"

# Find: the query's hits are in two tabs; stepping reaches the first one.
keys ctrl+f
xdotool type --delay 30 "keyboard"
e2e_wait_until 3 active_is_first
# Escape leaves the hit selected in the note, which has the keys again.
keys Escape End
xdotool type --delay 30 ", really"
e2e_wait_until 3 active_note_holds "the keyboard is enough, really"

keys ctrl+comma
e2e_wait_for_window --name "Tovanel Settings" 5 >/dev/null
e2e_screenshot settings
