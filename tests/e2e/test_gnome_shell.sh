#!/usr/bin/env bash
# GNOME Shell 43 with its AppIndicator extension, nested on the X server as a Wayland compositor:
# the item registers and its icon reads on the black top bar; a click opens the menu, whose first
# item "Show Notes" opens the notes in front, and typing is saved; "Settings…" opens the settings
# window, in front with the activation token the extension hands over, and no window is flagged
# "ready". A probe extension of ours (hosts/gnome) tells which windows the shell shows and which
# has the focus.
HOST_KIND=gnome
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"
source "$(dirname "$0")/hosts.sh"

appindicator=ubuntu-appindicators@ubuntu.com
probe=tovanel-e2e@tovanel.github.io
if ! command -v gnome-shell >/dev/null || [ ! -d "/usr/share/gnome-shell/extensions/$appindicator" ]; then
    e2e_log "SKIP: gnome-shell and gnome-shell-extension-appindicator are not installed"
    exit 77
fi

e2e_start_x 1280x800
host_start_bus
# The shell asks logind on the system bus for the seat.
host_start_system_bus
mkdir -p "$XDG_DATA_HOME/gnome-shell/extensions"
cp -r "$E2E_HOSTS_DIR/gnome/$probe" "$XDG_DATA_HOME/gnome-shell/extensions/"
gsettings set org.gnome.shell enabled-extensions "['$appindicator', '$probe']"
gsettings set org.gnome.shell disable-user-extensions false
gsettings set org.gnome.shell welcome-dialog-last-shown-version 999
XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME e2e_spawn gnome-shell --nested --wayland \
    --no-x11 --wayland-display=wayland-tovanel >"$E2E_OUT/gnome-shell.log" 2>&1
e2e_wait_until 30 host_tray_ready
probe_call()
{
    gdbus call --session --dest org.tovanel.E2E --object-path /org/tovanel/E2E \
        --method "org.tovanel.E2E.$1" | sed -E "s/^\('(.*)',\)$/\1/"
}
overview_hidden() { probe_call OverviewShown | grep -q false; }
e2e_wait_until 15 overview_hidden

export WAYLAND_DISPLAY=wayland-tovanel QT_QPA_PLATFORM=wayland XDG_CURRENT_DESKTOP=GNOME
host_start_tovanel
item_registered() { host_watcher_property RegisteredStatusNotifierItems | grep -q StatusNotifierItem; }
e2e_wait_until 15 item_registered

# The nested shell shows its 800x600 screen at the X server's top left; its top bar is 30 px.
icon_position()
{
    local shot
    shot=$(host_screenshot top-bar)
    "$E2E_SCREEN_MARKS" marks "$shot" 560 2 190 26
}
e2e_wait_until 10 icon_position
HOST_ICON=$(icon_position)
read -r icon_x icon_y <<<"$HOST_ICON"
e2e_log "the icon at $HOST_ICON"
ratio=$("$E2E_SCREEN_MARKS" contrast "$(host_screenshot icon)" $((icon_x - 12)) $((icon_y - 12)) 24 24)
e2e_log "the icon stands out ${ratio}:1 from the top bar"
awk -v r="$ratio" 'BEGIN { exit !(r >= 3) }' || e2e_fail "the icon stands out only ${ratio}:1"

# "TITLE FOCUSED" of each window the shell shows.
shell_windows() { probe_call Windows | python3 -c '
import json, sys
for w in json.loads(sys.stdin.read()):
    print(w["title"], w["focused"])'; }
window_in_front() { shell_windows | grep -qx "$1 True"; }
window_shown() { shell_windows | grep -q "^$1 "; }
expect_in_front()
{
    if ! (e2e_wait_until 5 window_in_front "$1"); then
        host_screenshot "not-in-front" >/dev/null
        e2e_fail "$1 is not in front: $(shell_windows | tr '\n' ';')"
    fi
}

# Opens the menu with a left click, as the extension does, and picks item $1 (0 the first). The
# menu hangs from the top bar under the icon, its items 50 px apart; the first is at y 62.
open_menu_item()
{
    local before after
    before=$(host_screenshot before-menu)
    xdotool mousemove $HOST_ICON click 1
    menu_opened()
    {
        after=$(host_screenshot menu)
        "$E2E_SCREEN_MARKS" changed "$before" "$after" $((icon_x - 60)) 50 40 120 >/dev/null
    }
    e2e_wait_until 5 menu_opened
    xdotool mousemove $((icon_x - 60)) $((62 + 50 * $1)) click 1
}

open_menu_item 0
expect_in_front Tovanel
host_screenshot notes >/dev/null
xdotool type --delay 15 "Call the plumber"
e2e_wait_for_file_content "$(active_note_file)" "Call the plumber" 3

open_menu_item 1
e2e_wait_until 5 window_shown "Tovanel Settings"
host_screenshot settings >/dev/null
expect_in_front "Tovanel Settings"
# Each window spent the token the extension gave for it, so the shell flagged none as "ready".
notifications=$(probe_call Notifications)
[[ "$notifications" != *Tovanel* ]] || e2e_fail "the shell raised a notification: $notifications"
