#!/usr/bin/env bash
# One Tovanel per data folder: later processes hand their command to the running one; --quit and
# signals end it cleanly; a crashed instance's socket does not block the next start.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

# xwininfo -tree also lists unmapped windows; xdotool --onlyvisible does not.
panel_open()
{
    local window
    for window in $(xdotool search --onlyvisible --classname "^tovanel\$"); do
        xdotool getwindowgeometry "$window" | grep -q "Geometry: 400x460" && return 0
    done
    return 1
}
panel_closed() { ! panel_open; }
sockets() { find "$XDG_RUNTIME_DIR" -name 'tovanel-*.socket' | wc -l; }
# The launcher (TOVANEL_BIN) becomes the program proper by exec, or hands over and leaves. Only
# this test's own count: another Tovanel from the same build may run beside it.
tovanel_processes()
{
    local pid count=0
    for pid in $(e2e_session_pids); do
        [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$TOVANEL_PROGRAM" ] && count=$((count + 1))
    done
    echo "$count"
}

# Waits for the process and checks how it ended.
expect_exit_status()
{
    local status=0
    wait "$1" || status=$?
    e2e_expect_eq "$2" "$status" "$3"
}

e2e_start_desktop

# Nothing runs: --quit has nothing to do.
"$TOVANEL_BIN" --quit || e2e_fail "--quit with nothing running failed"

# --toggle with nothing running starts Tovanel with the panel open.
e2e_spawn "$TOVANEL_BIN" --toggle >>"$E2E_OUT/tovanel.log" 2>&1
first=$E2E_LAST_PID
e2e_wait_until 10 panel_open
e2e_screenshot panel-from-toggle >/dev/null
e2e_expect_eq "sockets" "$(sockets)" 1

# Later processes hand over and leave at once.
"$TOVANEL_BIN" --toggle || e2e_fail "second --toggle failed"
e2e_wait_until 5 panel_closed
# A plain start, from the desktop's menu say, brings the notes to the front; --show keeps them.
"$TOVANEL_BIN" || e2e_fail "second plain start failed"
e2e_wait_until 5 panel_open
kill -0 "$first" || e2e_fail "the running Tovanel ended"
"$TOVANEL_BIN" --show
"$TOVANEL_BIN" --show
e2e_wait_until 5 panel_open
"$TOVANEL_BIN" --toggle
e2e_wait_until 5 panel_closed
e2e_expect_eq "Tovanel processes" "$(tovanel_processes)" 1

# Another data folder is another Tovanel.
TOVANEL_DATA_DIR="$E2E_TMP/other-notes" "$TOVANEL_BIN" --quit
kill -0 "$first" || e2e_fail "--quit for another data folder ended this one"

"$TOVANEL_BIN" --quit || e2e_fail "--quit failed"
expect_exit_status "$first" "status after --quit" 0
e2e_expect_eq "sockets after quitting" "$(sockets)" 0

# A killed instance leaves its socket behind; the next start takes over.
start_tovanel
kill -KILL "$TOVANEL_PID"
wait "$TOVANEL_PID" 2>/dev/null || true
e2e_expect_eq "socket left by a killed instance" "$(sockets)" 1
start_tovanel
"$TOVANEL_BIN" --toggle
e2e_wait_until 5 panel_open
"$TOVANEL_BIN" --toggle
e2e_wait_until 5 panel_closed

# Signals end the run through the normal quit path.
for signal in TERM INT HUP; do
    kill -"$signal" "$TOVANEL_PID"
    expect_exit_status "$TOVANEL_PID" "status after SIG$signal" 0
    start_tovanel
done
