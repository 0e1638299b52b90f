#!/usr/bin/env bash
# The tray icon's glyph stands out from the panel by at least 3:1 on one kind of tray host
# (HOST_KIND, see hosts.sh) in the look HOST_LOOK names (light or dark); on icewm it follows the
# tray from its light theme to its dark one while Tovanel runs.
E2E_NAME=host_icon_${HOST_KIND}_${HOST_LOOK:-light}
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"
source "$(dirname "$0")/hosts.sh"

# "4.5": the contrast of the glyph on the panel, from a shot of the screen around the icon.
icon_contrast()
{
    local x y shot
    read -r x y <<<"$HOST_ICON"
    shot=$(host_screenshot "icon-$1")
    "$E2E_SCREEN_MARKS" contrast "$shot" $((x - 12)) $((y - 12)) 24 24
}

icon_reads() { awk -v r="$(icon_contrast "$1")" 'BEGIN { exit !(r >= 3) }'; }

expect_icon_reads()
{
    e2e_wait_until 15 host_icon_position
    HOST_ICON=$(host_icon_position)
    # The icon is recoloured once the tray has placed it.
    if ! (e2e_wait_until 5 icon_reads "$1"); then
        e2e_fail "the icon at $HOST_ICON on the $1 panel stands out only $(icon_contrast "$1"):1"
    fi
    e2e_log "the icon at $HOST_ICON on the $1 panel stands out $(icon_contrast "$1"):1"
}

# icewm's default theme is light; Infadel2 is a dark one.
icewm_theme() { [ "$1" = dark ] && echo Infadel2 || echo default; }
start_icewm()
{
    e2e_spawn icewm --theme="$(icewm_theme "$1")/default.theme" >>"$E2E_OUT/icewm.log" 2>&1
    ICEWM_PID=$E2E_LAST_PID
    e2e_wait_until 15 e2e_selection_owned WM_S0
    e2e_wait_until 15 e2e_selection_owned _NET_SYSTEM_TRAY_S0
}

case "$HOST_KIND" in
icewm)
    host_start_session
    start_icewm "$HOST_LOOK"
    ;;
*)
    host_start
    ;;
esac
host_start_tovanel
expect_icon_reads "$HOST_LOOK"

if [ "$HOST_KIND" = icewm ] && [ "$HOST_LOOK" = light ]; then
    # The panel comes back in the dark theme while Tovanel runs: the icon follows it.
    kill -TERM "$ICEWM_PID"
    wait "$ICEWM_PID" 2>/dev/null || true
    start_icewm dark
    expect_icon_reads dark
fi
