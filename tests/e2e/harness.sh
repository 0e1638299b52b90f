# Sourced by every end-to-end test. It gives the test a desktop of its own: an Xvfb server on a
# free display, icewm (window manager and XEmbed tray in one), and fresh runtime, data, config and
# home folders, and takes all of it down again when the test script exits, however it exits.
#
# CTest provides TOVANEL_BIN (the binary under test), E2E_SELECTION_OWNER (a helper that prints a
# selection's owner) and E2E_OUTPUT_ROOT (screenshots and logs go to $E2E_OUTPUT_ROOT/<test>/run-N,
# a folder for each run; "latest" there points to the newest).

set -euo pipefail

: "${TOVANEL_BIN:?run through ctest, or set TOVANEL_BIN}"
: "${E2E_SELECTION_OWNER:?run through ctest, or set E2E_SELECTION_OWNER}"
: "${E2E_OUTPUT_ROOT:?run through ctest, or set E2E_OUTPUT_ROOT}"

E2E_NAME=${E2E_NAME:-$(basename "$0" .sh)}
E2E_NAME=${E2E_NAME#test_}
# The folder of this run's screenshots and logs, below this (e2e_claim_output).
E2E_OUT="$E2E_OUTPUT_ROOT/$E2E_NAME"
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tovanel-e2e.XXXXXX")
E2E_PIDS=()
# Every program the test starts inherits this mark, so what it leaves running is found by it,
# and none of another run's programs is ever taken for one of this test's.
export E2E_SESSION="$E2E_NAME.$$.${E2E_TMP##*.}"

e2e_log() { echo "[$E2E_NAME] $*" >&2; }

e2e_fail()
{
    e2e_log "FAIL: $*"
    exit 1
}

# The pids of the running processes that carry this test's mark, one a line. grep runs without
# the mark, so it does not find itself; the harness's shell and its subshells never show it (a
# process shows the environment it was started with, and bash forks them without exec).
e2e_session_pids()
{
    local file
    for file in $(env -u E2E_SESSION grep -lsxzF "E2E_SESSION=$E2E_SESSION" /proc/[0-9]*/environ); do
        file=${file#/proc/}
        echo "${file%/environ}"
    done
}

# The pids of the processes below $1, children before grandchildren.
e2e_descendants()
{
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        echo "$child"
        e2e_descendants "$child"
    done
}

# Process $1 exists and has not ended (a zombie has: its parent has yet to collect it).
e2e_process_running()
{
    local stat
    read -r stat 2>/dev/null </proc/"$1"/stat || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# Asks process $1 to end, and kills it when it has not after 2.5 s.
e2e_end_process()
{
    kill -TERM "$1" 2>/dev/null || return 0
    for _ in $(seq 50); do
        e2e_process_running "$1" || break
        sleep 0.05
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

e2e_cleanup()
{
    local status=$?
    local pid descendants leftovers
    trap - ERR
    # A desktop may have started more than the harness knows of (services its bus activated).
    if declare -F e2e_extra_cleanup >/dev/null; then
        e2e_extra_cleanup
    fi
    # Newest first: the program under test before the window manager before the X server; each
    # with what it started and left behind.
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        descendants=$(e2e_descendants "$pid")
        e2e_end_process "$pid"
        for pid in $descendants; do
            e2e_end_process "$pid"
        done
    done
    # Anything still running with the mark escaped the harness: a leak, which fails the test.
    leftovers=$(e2e_session_pids)
    if [ -n "$leftovers" ]; then
        e2e_log "FAIL: left running: $(ps -o pid=,args= -p "$(echo $leftovers | tr ' ' ,)" | tr '\n' ';')"
        for pid in $leftovers; do
            e2e_end_process "$pid"
        done
        [ "$status" -ne 0 ] || status=1
    fi
    rm -rf "$E2E_TMP"
    [ "$status" -eq 0 ] && touch "$E2E_OUT/passed"
    [ "$status" -eq 0 ] && e2e_log "passed" || e2e_log "failed (status $status); see $E2E_OUT"
    exit "$status"
}
trap e2e_cleanup EXIT
trap 'e2e_log "failed at line $LINENO: $BASH_COMMAND"' ERR
trap 'exit 130' INT TERM HUP
trap 'e2e_log "ran out of time"; exit 124' ALRM

# Every run of a test writes a folder of its own, so a retry never writes over what a failed try
# left to look into. A run that passed leaves a mark, and its folder goes at the next start; one
# that failed, or was cut short, stays.
e2e_claim_output()
{
    local base=$E2E_OUT run number=0
    mkdir -p "$base"
    for run in "$base"/run-*; do
        [ -d "$run" ] || continue
        [ -e "$run/passed" ] && rm -rf "$run"
        ((${run##*/run-} > number)) && number=${run##*/run-}
    done
    # mkdir fails for a number another run of this test took meanwhile.
    until mkdir "$base/run-$((++number))" 2>/dev/null; do
        [ -e "$base/run-$number" ] || e2e_fail "cannot make $base/run-$number"
    done
    E2E_OUT="$base/run-$number"
    ln -sfn "run-$number" "$base/latest"
}
e2e_claim_output
mkdir -m 0700 "$E2E_TMP/runtime"
mkdir -p "$E2E_TMP/home" "$E2E_TMP/config" "$E2E_TMP/data" "$E2E_TMP/cache" "$E2E_TMP/notes" \
    "$E2E_TMP/tmp" "$E2E_TMP/rescue"
export HOME="$E2E_TMP/home"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
export XDG_CONFIG_HOME="$E2E_TMP/config"
export XDG_DATA_HOME="$E2E_TMP/data"
export XDG_CACHE_HOME="$E2E_TMP/cache"
export TMPDIR="$E2E_TMP/tmp"
export TOVANEL_DATA_DIR="$E2E_TMP/notes"
export TOVANEL_RESCUE_DIR="$E2E_TMP/rescue"
export DBUS_SESSION_BUS_ADDRESS=disabled:
# The tests read Tovanel's English texts, whatever the language of the machine.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

unset QT_QPA_PLATFORM WAYLAND_DISPLAY DISPLAY TOVANEL_START_DETACHED XDG_ACTIVATION_TOKEN DESKTOP_STARTUP_ID \
    SESSION_MANAGER

# Starts "$@" in the background, stopped again at exit; its pid is in E2E_LAST_PID. Not inside
# $(...): the pid would be lost with the subshell, and the substitution would wait for the process.
e2e_spawn()
{
    "$@" &
    E2E_LAST_PID=$!
    E2E_PIDS+=("$E2E_LAST_PID")
}

# CTest kills a test that overruns its time with SIGKILL, which no trap sees: the test ends
# itself first, so the cleanup above still runs. The command it waits on is stopped too, as the
# shell runs no trap before its foreground command returns.
e2e_spawn bash -c 'sleep "$1" & trap "kill $!" TERM; wait $! || exit; kill -ALRM "$2"
    for child in $(ps -o pid= --ppid "$2"); do [ "$child" = $$ ] || kill -TERM "$child"; done' \
    e2e-deadline "$((${E2E_TIMEOUT:-120} - 30))" "$$"

# Copies the tovanel command into folder $1, with the program it starts at the same place beside
# it, and points TOVANEL_BIN and TOVANEL_PROGRAM at the copies.
e2e_copy_tovanel()
{
    local program
    program=$(realpath -m "$1/$(realpath --relative-to="$(dirname "$TOVANEL_BIN")" "$TOVANEL_PROGRAM")")
    mkdir -p "$1" "$(dirname "$program")"
    cp "$TOVANEL_BIN" "$1/tovanel"
    cp "$TOVANEL_PROGRAM" "$program"
    export TOVANEL_BIN="$1/tovanel" TOVANEL_PROGRAM="$program"
}

# Runs "$@" every 50 ms until it succeeds; fails the test after $1 seconds.
e2e_wait_until()
{
    local timeout=$1
    shift
    local deadline=$((SECONDS + timeout))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "timed out after ${timeout}s waiting for: $*"
        sleep 0.05
    done
}

# Starts Xvfb on a display number it picks itself and exports DISPLAY. Size as WIDTHxHEIGHT.
e2e_start_x()
{
    local size=${1:-1280x800}
    local displayfile="$E2E_TMP/display"
    : >"$displayfile"
    e2e_spawn Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
        3>"$displayfile" >"$E2E_OUT/xvfb.log" 2>&1
    e2e_wait_until 10 grep -q . "$displayfile"
    export DISPLAY=":$(head -n 1 "$displayfile")"
    e2e_log "X server on $DISPLAY"
}

e2e_selection_owned() { "$E2E_SELECTION_OWNER" "$1"; }

# Starts icewm and waits until it manages windows and its tray owns _NET_SYSTEM_TRAY_S0.
e2e_start_wm()
{
    e2e_spawn icewm >"$E2E_OUT/icewm.log" 2>&1
    e2e_wait_until 15 e2e_selection_owned WM_S0
    e2e_wait_until 15 e2e_selection_owned _NET_SYSTEM_TRAY_S0
}

# The usual desktop: X server, window manager and tray.
e2e_start_desktop()
{
    e2e_start_x "$@"
    e2e_start_wm
}

# Starts xcompmgr and waits until it owns _NET_WM_CM_S0: translucent windows get real alpha.
e2e_start_compositor()
{
    e2e_spawn xcompmgr >"$E2E_OUT/xcompmgr.log" 2>&1
    e2e_wait_until 10 e2e_selection_owned _NET_WM_CM_S0
}

e2e_find_window() { xdotool search --onlyvisible "$1" "$2" | head -n 1 | grep .; }

# Prints the id of the first visible window whose name (--name), class (--class) or instance
# name (--classname) matches the
# regular expression $2, waiting up to $3 seconds (default 10).
e2e_wait_for_window()
{
    local how=$1 pattern=$2 timeout=${3:-10}
    e2e_wait_until "$timeout" e2e_find_window "$how" "$pattern"
    e2e_find_window "$how" "$pattern"
}

e2e_file_holds() { [ -f "$1" ] && [ "$(cat -- "$1")" = "$2" ]; }

# Waits up to $3 seconds (default 5) until file $1 holds exactly the text $2.
e2e_wait_for_file_content()
{
    local timeout=${3:-5}
    e2e_wait_until "$timeout" e2e_file_holds "$1" "$2"
}

# A fingerprint of what the whole screen shows now.
e2e_screen_hash() { import -window root -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }

e2e_screen_differs() { [ "$(e2e_screen_hash)" != "$1" ]; }

e2e_screen_holds_still()
{
    local first
    first=$(e2e_screen_hash)
    [ "$(e2e_screen_hash)" = "$first" ]
}

# After an action that changes what the screen shows (its fingerprint before given as $2):
# waits up to $1 seconds until the screen has changed and then holds still, so a screenshot
# shows the outcome and not a frame on the way.
e2e_wait_for_redraw()
{
    e2e_wait_until "$1" e2e_screen_differs "$2"
    e2e_wait_until "$1" e2e_screen_holds_still
}

# Moves the pointer from $1,$2 by $3,$4 in $5 (default 8) even steps, its buttons held as they
# are. Each step waits until the screen has followed it (a dragged window or chip redrawn), as a
# hand would, or for twenty looks where nothing moves yet (a move still inside the drag distance).
e2e_move_in_steps()
{
    local x=$1 y=$2 dx=$3 dy=$4 steps=${5:-8} step before look
    for ((step = 1; step <= steps; step++)); do
        before=$(e2e_screen_hash)
        xdotool mousemove $((x + dx * step / steps)) $((y + dy * step / steps))
        for ((look = 0; look < 20; look++)); do
            e2e_screen_differs "$before" && break
        done
    done
}

# Presses the left button at $1,$2 and moves it as e2e_move_in_steps does.
e2e_press_and_move()
{
    xdotool mousemove "$1" "$2" mousedown 1
    e2e_move_in_steps "$@"
}

# The same, then lets go.
e2e_drag()
{
    e2e_press_and_move "$@"
    xdotool mouseup 1
}

# Saves the whole screen as $E2E_OUT/$1.png and prints the path.
e2e_screenshot()
{
    local path="$E2E_OUT/$1.png"
    import -window root "$path"
    echo "$path"
}

# "R G B" of the screen's pixel at $1 $2, 0-255 each.
e2e_pixel()
{
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- \
        | sed -nE 's/^0,0: \(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/p' | grep .
}

# Succeeds when the screen's pixel at $1 $2 is within $4 (default 2) of "R G B" ($3) on every
# channel.
e2e_pixel_near()
{
    local r g b want_r want_g want_b tolerance=${4:-2}
    read -r r g b <<<"$(e2e_pixel "$1" "$2")"
    read -r want_r want_g want_b <<<"$3"
    ((${r:?} - want_r <= tolerance && want_r - r <= tolerance && g - want_g <= tolerance
        && want_g - g <= tolerance && b - want_b <= tolerance && want_b - b <= tolerance))
}

# Fails unless "$2" equals "$3"; $1 says what was compared.
e2e_expect_eq()
{
    [ "$2" = "$3" ] || e2e_fail "$1: expected '$3', got '$2'"
}

# Opens a small window of another X client (xmessage) and gives it the focus; its id is left in
# E2E_OTHER_CLIENT. For tests that need the focus to be somewhere other than Tovanel.
e2e_start_other_client()
{
    e2e_spawn xmessage -name e2e-other-client -geometry 300x100+600+300 "another X client" \
        >"$E2E_OUT/xmessage.log" 2>&1
    E2E_OTHER_CLIENT=$(e2e_wait_for_window --classname e2e-other-client)
    xdotool windowactivate --sync "$E2E_OTHER_CLIENT"
}
