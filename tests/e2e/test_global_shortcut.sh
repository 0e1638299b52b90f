#!/usr/bin/env bash
# The stored shortcut opens the panel from another program with the editor focused, and closes
# it again while it is open.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

panel_hidden() { ! tovanel_window_geometry 400x460; }

mkdir -p "$XDG_CONFIG_HOME/Tovanel"
# K is key code 40; Command (Ctrl here) 0x100 + Option (Alt) 0x800.
printf '[General]\nshortcutKeyCode=40\nshortcutModifiers=2304\nshortcutDisplay=Ctrl+Alt+K\n' \
    >"$XDG_CONFIG_HOME/Tovanel/Tovanel.conf"

e2e_start_desktop
start_tovanel
e2e_start_other_client
e2e_expect_eq "focus before the shortcut" "$(xdotool getwindowfocus)" "$E2E_OTHER_CLIENT"

xdotool key ctrl+alt+k
e2e_wait_until 5 tovanel_window_geometry 400x460
xdotool type --delay 15 "Typed right after the shortcut"
e2e_wait_for_file_content "$(active_note_file)" "Typed right after the shortcut" 3
e2e_screenshot panel-from-shortcut

xdotool key ctrl+alt+k
e2e_wait_until 3 panel_hidden

# The detached window: the shortcut brings it forward from another program, then hides it.
"$TOVANEL_BIN" --quit
e2e_wait_until 5 process_gone "$TOVANEL_PID"
TOVANEL_START_DETACHED=1 start_tovanel
e2e_wait_until 5 tovanel_window_geometry 390x440
xdotool windowactivate --sync "$E2E_OTHER_CLIENT"
# Qt's X11 backend reports a lost focus 0.4 s late (it waits for a focus-in that may follow);
# a person switching programs is slower than that.
sleep 0.5
xdotool key ctrl+alt+k
xdotool key ctrl+End
xdotool type --delay 15 " and in the window"
e2e_wait_for_file_content "$(active_note_file)" "Typed right after the shortcut and in the window" 3
xdotool key ctrl+alt+k
detached_hidden() { ! tovanel_window_geometry 390x440; }
e2e_wait_until 3 detached_hidden
# Hidden with the application, the window is what the next press shows again.
xdotool key ctrl+alt+k
e2e_wait_until 5 tovanel_window_geometry 390x440
e2e_screenshot detached-back-from-shortcut

# Started by --toggle, the panel waits for the tray to place the icon and opens at it.
"$TOVANEL_BIN" --quit
e2e_wait_until 5 process_gone "$TOVANEL_PID"
e2e_spawn "$TOVANEL_BIN" --toggle >>"$E2E_OUT/tovanel.log" 2>&1
expect_panel_at_tray_icon
