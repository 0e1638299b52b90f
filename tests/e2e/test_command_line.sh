#!/usr/bin/env bash
# The command line answers without a running program, and the test desktop comes up with a tray.
source "$(dirname "$0")/harness.sh"

# Exit status, stdout and stderr of one run of tovanel.
run_tovanel()
{
    set +e
    "$TOVANEL_BIN" "$@" >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr"
    status=$?
    set -e
    stdout=$(cat "$E2E_TMP/stdout")
    stderr=$(cat "$E2E_TMP/stderr")
}

run_tovanel --version
e2e_expect_eq "--version status" "$status" 0
[[ $stdout =~ ^tovanel\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || e2e_fail "--version printed '$stdout'"

run_tovanel --help
e2e_expect_eq "--help status" "$status" 0
[[ $stdout == Usage:\ tovanel* && $stdout == *--toggle* ]] || e2e_fail "--help printed '$stdout'"

run_tovanel --frobnicate
e2e_expect_eq "unknown option status" "$status" 2
e2e_expect_eq "unknown option stdout" "$stdout" ""
e2e_expect_eq "unknown option stderr" "$stderr" "tovanel: unknown option '--frobnicate'
Try 'tovanel --help' for more information."

run_tovanel notes.txt
e2e_expect_eq "stray argument status" "$status" 2

# Without any display Qt would abort; tovanel says so in one line.
run_tovanel
e2e_expect_eq "no display status" "$status" 1
e2e_expect_eq "no display message" "$stderr" \
    "tovanel: no display found (DISPLAY and WAYLAND_DISPLAY are unset)"

DISPLAY=:4711 run_tovanel
e2e_expect_eq "dead display status" "$status" 1
e2e_expect_eq "dead display message" "$stderr" "tovanel: cannot open display :4711"

e2e_start_desktop
tray=$(e2e_selection_owned _NET_SYSTEM_TRAY_S0)
e2e_log "tray host window $tray"
e2e_start_other_client
e2e_expect_eq "focused window" "$(xdotool getwindowfocus)" "$E2E_OTHER_CLIENT"
e2e_start_compositor
e2e_screenshot desktop >/dev/null
[ -s "$E2E_OUT/desktop.png" ] || e2e_fail "no screenshot"
