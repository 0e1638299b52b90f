# Two or three "computers" for an end-to-end test of a synced data folder: each its own X server
# with a window manager and tray, its own home, runtime and config folders, its own data folder
# (synced by a Syncthing of its own, see syncthings.sh) and its own Tovanel. Source after
# harness.sh and tovanel.sh.

declare -A E2E_COMPUTER_DISPLAY E2E_COMPUTER_PID

computer_root() { echo "$E2E_TMP/computer-$1"; }
computer_data() { echo "$(computer_root "$1")/Tovanel"; }

# on NAME COMMAND...: runs COMMAND (a program or a function) as on that computer.
on()
{
    local name=$1 root
    root=$(computer_root "$name")
    shift
    DISPLAY=${E2E_COMPUTER_DISPLAY[$name]} HOME="$root/home" XDG_RUNTIME_DIR="$root/runtime" \
        XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_CACHE_HOME="$root/cache" \
        TOVANEL_DATA_DIR="$(computer_data "$name")" "$@"
}

# Gives each computer named its folders and desktop.
make_computers()
{
    local name root
    for name; do
        root=$(computer_root "$name")
        mkdir -p "$root"/{home,config,data,cache,Tovanel}
        mkdir -m 0700 "$root/runtime"
        e2e_start_desktop
        E2E_COMPUTER_DISPLAY[$name]=$DISPLAY
    done
    unset DISPLAY
}

# Starts Tovanel on that computer in its window (390x440), and waits for the window.
start_tovanel_on()
{
    on "$1" env TOVANEL_START_DETACHED=1 "$TOVANEL_BIN" >>"$E2E_OUT/tovanel-$1.log" 2>&1 &
    E2E_PIDS+=("$!")
    E2E_COMPUTER_PID[$1]=$!
    on "$1" e2e_wait_until 10 tovanel_window_geometry 390x440
}

stop_tovanel_on()
{
    local pid=${E2E_COMPUTER_PID[$1]}
    kill -TERM "$pid"
    e2e_wait_until 10 process_gone "$pid"
}

# Clicks into the text of that computer's window and types $2 at its end.
type_on()
{
    local x y
    read -r x y _ _ <<<"$(on "$1" tovanel_window_geometry 390x440)"
    on "$1" xdotool mousemove $((x + 195)) $((y + 200)) click 1 key ctrl+End
    on "$1" xdotool type --delay 15 "$2"
}

# The texts of that computer's open tabs, one note a line (line breaks as \n), in tab order.
open_texts()
{
    local data id
    data=$(computer_data "$1")
    for id in $(grep -o '"id":"[^"]*"' "$data/manifest.json" | cut -d'"' -f4); do
        if [ -f "$data/notes/$id.txt" ]; then
            awk 'BEGIN { ORS = "\\n" } { print }' "$data/notes/$id.txt" | sed 's/\\n$//'
            echo
        else
            echo
        fi
    done
}

# True when text $2 is in an open tab of that computer, or in its archive.
# (Read whole first: grep -q ending the pipe early would fail it under pipefail.)
reachable_on()
{
    open_on "$1" "$2" || grep -rqF -- "$2" "$(computer_data "$1")/trash" 2>/dev/null
}

open_on()
{
    local texts
    texts=$(open_texts "$1")
    grep -qF -- "$2" <<<"$texts"
}

# Waits up to $1 seconds on each computer of $2 ("a b") until every text after them is open there.
wait_open_everywhere()
{
    local seconds=$1 computers=$2 name text
    shift 2
    for name in $computers; do
        for text; do
            e2e_wait_until "$seconds" open_on "$name" "$text"
        done
    done
}

# Fails unless every text after $1 (a list of computers, "a b") is open or archived on each.
expect_reachable_everywhere()
{
    local computers=$1 name text
    shift
    for name in $computers; do
        for text; do
            reachable_on "$name" "$text" || e2e_fail "\"$text\" is neither a tab nor archived on $name"
        done
    done
}
