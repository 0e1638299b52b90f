#!/usr/bin/env bash
# Run inside the clean root by scripts/try-clean-install: starts the installed tovanel on an Xvfb,
# waits for its window and asks it to quit.
set -euo pipefail
work=$(mktemp -d)
export HOME=/root XDG_RUNTIME_DIR=$work/runtime TOVANEL_START_DETACHED=1
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" &
xvfb=$!
trap 'kill ${tovanel:-} "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
tovanel --version
tovanel 2>"$work/tovanel.log" &
tovanel=$!
for _ in $(seq 100); do
    xwininfo -root -tree | grep -q '"Tovanel"' && break
    kill -0 "$tovanel" || { cat "$work/tovanel.log"; echo "FAIL: tovanel ended" >&2; exit 1; }
    sleep 0.1
done
xwininfo -root -tree | grep '"Tovanel"' || { cat "$work/tovanel.log"; echo "FAIL: no window" >&2; exit 1; }
tovanel --quit
wait "$tovanel"
echo "tovanel started, showed its notes and quit"
