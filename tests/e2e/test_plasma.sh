#!/usr/bin/env bash
# KDE Plasma 5.27 on X11 (kwin_x11 and plasmashell on the X server, the watcher in kded5): the
# item registers and its icon reads on the light panel; a left click opens the notes at the icon
# and typing is saved; the host's menu opens on a right click and "Settings…" opens the settings
# window in front; after a switch to Breeze Dark while Tovanel runs, the icon reads on the dark
# panel.
HOST_KIND=plasma
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"
source "$(dirname "$0")/hosts.sh"

if ! command -v plasmashell >/dev/null || ! command -v kwin_x11 >/dev/null; then
    e2e_log "SKIP: plasma-workspace and kwin-x11 are not installed"
    exit 77
fi

e2e_start_x 1280x800
host_start_bus
export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true XDG_SESSION_TYPE=x11 \
    DESKTOP_SESSION=plasma
e2e_spawn kwin_x11 >"$E2E_OUT/kwin.log" 2>&1
e2e_wait_until 20 e2e_selection_owned WM_S0
e2e_spawn kded5 >"$E2E_OUT/kded5.log" 2>&1
kded_ready() { dbus-send --session --print-reply --dest=org.kde.kded5 /kded org.kde.kded5.loadedModules; }
e2e_wait_until 20 kded_ready
# The watcher is a kded module that a full session loads at its start.
dbus-send --session --print-reply --dest=org.kde.kded5 /kded org.kde.kded5.loadModule \
    string:statusnotifierwatcher >/dev/null
e2e_spawn plasmashell >"$E2E_OUT/plasmashell.log" 2>&1
e2e_wait_until 30 host_tray_ready
# The panel along the bottom, 44 px high; the tray is at its right end.
panel_drawn() { "$E2E_SCREEN_MARKS" marks "$(host_screenshot panel)" 900 760 380 36; }
e2e_wait_until 20 panel_drawn
sleep 1
before=$(host_screenshot before-icon)

host_start_tovanel
item_registered() { host_watcher_property RegisteredStatusNotifierItems | grep -q StatusNotifierItem; }
e2e_wait_until 15 item_registered
# The icon is what Tovanel added to the tray, at its left end (the items of applications come
# before those of the hardware); neighbours may redraw too.
icon_box() { "$E2E_SCREEN_MARKS" changed "$before" "$(host_screenshot tray)" 900 756 300 44; }
e2e_wait_until 10 icon_box
read -r bx by bw bh <<<"$(icon_box)"
HOST_ICON="$((bx + 11)) $((by + bh / 2))"
read -r icon_x icon_y <<<"$HOST_ICON"
e2e_log "the icon at $HOST_ICON"

icon_contrast() { "$E2E_SCREEN_MARKS" contrast "$(host_screenshot "icon-$1")" $((icon_x - 12)) $((icon_y - 12)) 24 24; }
icon_reads() { awk -v r="$(icon_contrast "$1")" 'BEGIN { exit !(r >= 3) }'; }
expect_icon_reads()
{
    if ! (e2e_wait_until 10 icon_reads "$1"); then
        e2e_fail "the icon on the $1 panel stands out only $(icon_contrast "$1"):1"
    fi
    e2e_log "the icon on the $1 panel stands out $(icon_contrast "$1"):1"
}
expect_icon_reads light

xdotool mousemove $HOST_ICON click 1
e2e_wait_until 5 host_panel_geometry
# Plasma says nothing of where the icon is: the popover hangs over the pointer, above the panel.
read -r px py pw ph <<<"$(tovanel_window_geometry 400x460)"
e2e_log "panel at $px,$py ${pw}x$ph"
((px < icon_x && icon_x < px + pw)) || e2e_fail "the panel $px+$pw is not over the icon at $icon_x"
gap=$((icon_y - py - ph))
((gap >= 0 && gap <= 46)) || e2e_fail "the panel ends ${gap}px above the icon"
host_type "Water the plants"
e2e_wait_for_file_content "$(active_note_file)" "Water the plants" 3
host_screenshot notes >/dev/null
xdotool key Escape
e2e_wait_until 5 host_panel_hidden

# Plasma draws the menu above its panel, by the icon.
before=$(host_screenshot before-menu)
xdotool mousemove $HOST_ICON click 3
menu_opened()
{
    HOST_MENU=$("$E2E_SCREEN_MARKS" changed "$before" "$(host_screenshot menu)" \
        $((icon_x - 300)) 400 500 356) || return 1
    read -r _ _ mw mh <<<"$HOST_MENU"
    ((mw >= 60 && mh >= 40))
}
e2e_wait_until 5 menu_opened
e2e_log "the host's menu at $HOST_MENU"
read -r mx my mw _ <<<"$HOST_MENU"
host_click $((mx + mw / 2)) $((my + 18)) 1
e2e_wait_for_window --name '^Tovanel Settings$' 5 >/dev/null
settings_in_front() { [ "$(xdotool getactivewindow getwindowname)" = "Tovanel Settings" ]; }
e2e_wait_until 5 settings_in_front
host_screenshot settings >/dev/null
xdotool key Escape

plasma-apply-colorscheme BreezeDark >"$E2E_OUT/colorscheme.log" 2>&1
panel_dark() { read -r r g b <<<"$(e2e_pixel 640 790)"; ((r + g + b < 300)); }
e2e_wait_until 10 panel_dark
expect_icon_reads dark
