#!/usr/bin/env bash
# The settings window from the tray menu: a recorded shortcut opens the panel, launch at login
# writes an autostart entry that runs this binary (from a folder with a space in its name), and
# both survive a restart. Another program holding the shortcut is named under the recorder.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

: "${E2E_KEY_GRABBER:?run through ctest, or set E2E_KEY_GRABBER}"

e2e_copy_tovanel "$E2E_TMP/my apps/bin"
preferences="$XDG_CONFIG_HOME/Tovanel/Tovanel.conf"
autostart="$XDG_CONFIG_HOME/autostart/tovanel.desktop"

settings_window() { e2e_find_window --name '^Tovanel Settings$'; }
settings_hidden() { ! settings_window; }
panel_open() { tovanel_window_geometry 400x460; }
panel_hidden() { ! panel_open; }
# The registered shortcut opens the panel, and again closes it.
shortcut_toggles_panel()
{
    xdotool key ctrl+alt+j
    e2e_wait_until 5 panel_open
    xdotool key ctrl+alt+j
    e2e_wait_until 3 panel_hidden
}

# "X Y W H" of the settings window's content.
settings_geometry()
{
    (
        eval "$(xdotool getwindowgeometry --shell "$(settings_window)")"
        echo "$X $Y $WIDTH $HEIGHT"
    )
}

settings_window_focused() { [ "$(xdotool getwindowfocus)" = "$(settings_window)" ]; }

open_settings_from_tray()
{
    click_tray_icon 3
    e2e_wait_until 3 status_menu_geometry
    local mx my mw _
    read -r mx my mw _ <<<"$(status_menu_geometry)"
    xdotool mousemove $((mx + mw / 2)) $((my + 11)) click 1
    e2e_wait_until 5 settings_window
    e2e_wait_until 3 settings_window_focused
    read -r SX SY SW SH <<<"$(settings_geometry)"
    e2e_log "settings window at $SX,$SY ${SW}x$SH"
}

# The controls sit at the right end of their rows, 20 px in from the edges.
launch_switch_x() { echo $((SX + SW - 23 - 16)); }
launch_switch_y() { echo $((SY + 20 + 12)); }
recorder_x() { echo $((SX + SW - 20 - 65)); }
recorder_y() { echo $((SY + SH - 20 - 12)); }

# True when the screen shows the accent colour (a clear blue) at $1,$2.
shows_accent()
{
    local r g b
    read -r r g b <<<"$(e2e_pixel "$1" "$2")"
    ((b > r + 60 && b > g + 20))
}
# The left end of the switch's track: the accent when on, the white knob when off.
launch_switch_on() { shows_accent "$(($(launch_switch_x) - 12))" "$(launch_switch_y)"; }
recorder_listening() { shows_accent "$((SX + SW - 20 - 130))" "$(recorder_y)"; }

e2e_start_desktop
start_tovanel
open_settings_from_tray
launch_switch_on && e2e_fail "launch at login is on in a fresh session"
height_without_status=$SH

# Record Ctrl+Alt+J; while the recorder listens, its frame is in the accent colour.
xdotool mousemove "$(recorder_x)" "$(recorder_y)" click 1
e2e_wait_until 3 recorder_listening
e2e_screenshot settings-recording
xdotool key ctrl+alt+j
e2e_wait_until 3 grep -qx 'shortcutDisplay=Ctrl+Alt+J' "$preferences"
recorder_listening && e2e_fail "the recorder still listens after a combination"
xdotool key alt+F4
e2e_wait_until 3 settings_hidden

shortcut_toggles_panel

# Launch at login: the entry runs this very binary.
open_settings_from_tray
xdotool mousemove "$(launch_switch_x)" "$(launch_switch_y)" click 1
e2e_wait_until 3 test -f "$autostart"
exec_line=$(grep '^Exec=' "$autostart")
e2e_expect_eq "autostart Exec" "$exec_line" "Exec=\"$TOVANEL_BIN\""
program=${exec_line#Exec=\"}
program=${program%\"}
"$program" --version >"$E2E_OUT/autostart-version.txt" || e2e_fail "the entry's Exec does not run"
e2e_wait_until 3 launch_switch_on
xdotool key alt+F4
e2e_wait_until 3 settings_hidden

# After a restart the window shows both, and the shortcut works again.
"$TOVANEL_BIN" --quit
e2e_wait_until 5 process_gone "$TOVANEL_PID"
start_tovanel
open_settings_from_tray
e2e_wait_until 3 launch_switch_on
e2e_screenshot settings-after-restart
# Recording the registered combination again: the recorder hears it, the panel stays shut.
xdotool mousemove "$(recorder_x)" "$(recorder_y)" click 1
e2e_wait_until 3 recorder_listening
xdotool key ctrl+alt+j
e2e_wait_until 3 eval '! recorder_listening'
panel_open && e2e_fail "the shortcut toggled the panel while the recorder listened"
xdotool key alt+F4
e2e_wait_until 3 settings_hidden
shortcut_toggles_panel

# Another program takes Ctrl+Alt+J (keycode 44, Control and Mod1) before Tovanel starts.
"$TOVANEL_BIN" --quit
e2e_wait_until 5 process_gone "$TOVANEL_PID"
e2e_spawn "$E2E_KEY_GRABBER" 44 12 >"$E2E_OUT/key-grabber.log" 2>&1
e2e_wait_until 5 grep -qx grabbed "$E2E_OUT/key-grabber.log"
start_tovanel
open_settings_from_tray
((SH > height_without_status)) || e2e_fail "no line under the recorder for a taken shortcut"
e2e_screenshot settings-shortcut-taken
