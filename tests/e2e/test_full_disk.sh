#!/usr/bin/env bash
# A data folder on a small tmpfs that runs full while typing: the bar says so in both
# presentations, Ctrl+Q asks first, freeing space lets the retry write the text without a keystroke,
# and SIGTERM on a full disk leaves a rescue copy and a non-zero exit status.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

data_folder_on_tmpfs 512k

fill_disk()
{
    dd if=/dev/zero of="$TOVANEL_DATA_DIR/filler" bs=4k status=none 2>/dev/null || true
}
free_disk() { rm -f "$TOVANEL_DATA_DIR/filler"; }
failures_logged() { grep -c "could not save" "$E2E_OUT/tovanel.log" || true; }
failure_count_above() { [ "$(failures_logged)" -gt "$1" ]; }
dialog_shown() { xdotool search --onlyvisible --name '^Tovanel$' | grep -q .; }

e2e_start_desktop

# The popover: full while typing, asked at Ctrl+Q, saved once space is back.
start_tovanel
click_tray_icon 1
expect_panel_at_tray_icon
read -r px py _ _ <<<"$(tovanel_window_geometry 400x460)"
xdotool type --delay 15 "Before the disk ran full."
e2e_wait_for_file_content "$(active_note_file)" "Before the disk ran full." 3
note=$(active_note_file)
fill_disk
before=$(failures_logged)
xdotool type --delay 15 " Typed on a full disk."
e2e_wait_until 5 failure_count_above "$before"
# The popover's content starts 10 px under its top edge, past the beak.
e2e_wait_until 3 bar_shown_at "$px" "$((py + 10))"
e2e_screenshot bar-in-popover
e2e_expect_eq "note on the full disk" "$(cat "$note")" "Before the disk ran full."

xdotool key ctrl+q
e2e_wait_until 5 dialog_shown
e2e_screenshot quit-question
# No is the default.
xdotool key Return
kill -0 "$TOVANEL_PID" || e2e_fail "Ctrl+Q on a full disk quit without asking"

free_disk
# The retry runs every 3 seconds.
e2e_wait_for_file_content "$note" "Before the disk ran full. Typed on a full disk." 8
e2e_log "saved after the space came back"

# The detached window: full again, then SIGTERM. The question took the popover's activation, which
# closed it.
click_tray_icon 1
expect_panel_at_tray_icon
xdotool key ctrl+q
e2e_wait_until 5 process_gone "$TOVANEL_PID"
TOVANEL_START_DETACHED=1 start_tovanel
e2e_wait_until 5 tovanel_window_geometry 390x440
read -r wx wy _ _ <<<"$(tovanel_window_geometry 390x440)"
xdotool mousemove $((wx + 40)) $((wy + 400)) click 1
e2e_wait_until 3 bar_hidden_at "$wx" "$wy"
fill_disk
before=$(failures_logged)
xdotool key ctrl+End
xdotool type --delay 15 " Then SIGTERM."
e2e_wait_until 5 failure_count_above "$before"
e2e_wait_until 3 bar_shown_at "$wx" "$wy"
e2e_screenshot bar-in-detached-window

kill -TERM "$TOVANEL_PID"
status=0
wait "$TOVANEL_PID" || status=$?
((status != 0)) || e2e_fail "SIGTERM with unsaved notes exited with status 0"
rescue=$(grep -o "they are kept in .*" "$E2E_OUT/tovanel.log" | tail -n 1 | sed 's/they are kept in //')
[ -f "$rescue" ] || e2e_fail "no rescue file named on stderr"
grep -qF "Before the disk ran full. Typed on a full disk. Then SIGTERM." "$rescue" \
    || e2e_fail "the rescue file $rescue does not hold the unsaved text"
e2e_log "exit status $status, rescue copy in $rescue"

# The next start points at the rescue copy.
free_disk
TOVANEL_START_DETACHED=1 start_tovanel
e2e_wait_until 5 tovanel_window_geometry 390x440
read -r wx wy _ _ <<<"$(tovanel_window_geometry 390x440)"
e2e_wait_until 3 bar_shown_at "$wx" "$wy"
e2e_screenshot rescue-notice
