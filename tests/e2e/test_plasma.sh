#!/usr/bin/env bash
# KDE Plasma 5.27 (plasmashell, the watcher in kded5) on X11, or with PLASMA_SESSION=wayland on
# Wayland (kwin_wayland in a window on the X server, every program its client): the item
# registers and its icon reads on the light panel; a left click opens the notes (on X11 at the
# icon) and typing is saved; the host's menu opens on a right click and "Settings…" opens the
# settings window in front; after a switch to Breeze Dark while Tovanel runs, the icon reads on
# the dark panel.
HOST_KIND=plasma
session=${PLASMA_SESSION:-x11}
[ "$session" = x11 ] || E2E_NAME=plasma_$session
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"
source "$(dirname "$0")/hosts.sh"

if ! command -v plasmashell >/dev/null || ! command -v "kwin_$session" >/dev/null; then
    e2e_log "SKIP: plasma-workspace and kwin-$session are not installed"
    exit 77
fi

e2e_start_x 1280x800
host_start_bus
host_start_system_bus
export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true \
    XDG_SESSION_TYPE=$session DESKTOP_SESSION=plasma
if [ "$session" = wayland ]; then
    # The installed compositor carries a file capability that a container may not grant; a copy
    # runs without it.
    cp "$(command -v kwin_wayland)" "$E2E_TMP/kwin_wayland"
    e2e_spawn "$E2E_TMP/kwin_wayland" --x11-display "$DISPLAY" --width 1280 --height 800 \
        --socket wayland-tovanel --no-lockscreen --no-global-shortcuts --no-kactivities \
        >"$E2E_OUT/kwin.log" 2>&1
    kwin_listens() { [ -S "$XDG_RUNTIME_DIR/wayland-tovanel" ]; }
    e2e_wait_until 20 kwin_listens
    export WAYLAND_DISPLAY=wayland-tovanel QT_QPA_PLATFORM=wayland
else
    e2e_spawn kwin_x11 >"$E2E_OUT/kwin.log" 2>&1
    e2e_wait_until 20 e2e_selection_owned WM_S0
fi

# What a script of KWin's prints, from KWin's log: on Wayland nothing else tells of windows.
kwin_script()
{
    local mark="tovanel-e2e-$(date +%s%N)" script="$E2E_TMP/query.js" id
    echo "print('$mark', $1);" >"$script"
    id=$(gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.loadScript "$script" "$mark" | tr -dc 0-9)
    gdbus call --session --dest org.kde.KWin --object-path "/$id" \
        --method org.kde.kwin.Script.run >/dev/null
    script_printed() { grep -q "^js: $mark " "$E2E_OUT/kwin.log"; }
    e2e_wait_until 5 script_printed
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.unloadScript "$mark" >/dev/null
    grep "^js: $mark " "$E2E_OUT/kwin.log" | cut -d' ' -f3-
}
# The title of the window that has the focus.
active_window()
{
    if [ "$session" = x11 ]; then
        xdotool getactivewindow getwindowname
        return
    fi
    kwin_script "workspace.activeClient ? workspace.activeClient.caption : ''"
}
window_in_front() { [ "$(active_window)" = "$1" ]; }
# On Wayland KWin's plasma shell lets the notes window be placed: by the icon, where Plasma said
# it was clicked, above the panel; and out of the taskbar and the task switcher.
expect_notes_by_icon()
{
    e2e_wait_until 5 window_in_front Tovanel
    local client=workspace.activeClient skips
    read -r px py pw ph skips <<<"$(kwin_script "[$client.frameGeometry.x, $client.frameGeometry.y,
        $client.frameGeometry.width, $client.frameGeometry.height,
        $client.skipTaskbar && $client.skipSwitcher].join(' ')")"
    e2e_log "the notes window at $px,$py ${pw}x$ph; out of taskbar and switcher: $skips"
    ((px < icon_x && icon_x < px + pw)) \
        || e2e_fail "the notes window $px+$pw is not over the icon at $icon_x"
    gap=$((panel_top - py - ph))
    ((gap >= 0 && gap <= 20)) || e2e_fail "the notes window ends ${gap}px above the panel"
    [ "$skips" = true ] || e2e_fail "the notes window shows in the taskbar or the task switcher"
}
notes_hidden() { [ "$(kwin_script "workspace.clientList().filter(c => c.caption == 'Tovanel').length")" = 0 ]; }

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
panel_top=756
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
if [ "$session" = x11 ]; then
    e2e_wait_until 5 host_panel_geometry
    # Plasma says nothing of where the icon is: the popover hangs over the pointer, above the
    # panel.
    read -r px py pw ph <<<"$(tovanel_window_geometry 400x460)"
    e2e_log "panel at $px,$py ${pw}x$ph"
    ((px < icon_x && icon_x < px + pw)) \
        || e2e_fail "the panel $px+$pw is not over the icon at $icon_x"
    gap=$((icon_y - py - ph))
    ((gap >= 0 && gap <= 46)) || e2e_fail "the panel ends ${gap}px above the icon"
else
    expect_notes_by_icon
fi
host_type "Water the plants"
e2e_wait_for_file_content "$(active_note_file)" "Water the plants" 3
host_screenshot notes >/dev/null
if [ "$session" = x11 ]; then
    xdotool key Escape
    e2e_wait_until 5 host_panel_hidden
else
    # Closed (its button at the top left) and shown again, the window has a new surface: placed
    # again, and again out of the taskbar.
    host_click $((px + 20)) $((py + 20)) 1
    e2e_wait_until 5 notes_hidden
    xdotool mousemove $HOST_ICON click 1
    expect_notes_by_icon
    host_click $((px + 20)) $((py + 20)) 1
    e2e_wait_until 5 notes_hidden
fi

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
e2e_wait_until 5 window_in_front "Tovanel Settings"
host_screenshot settings >/dev/null
xdotool key Escape

plasma-apply-colorscheme BreezeDark >"$E2E_OUT/colorscheme.log" 2>&1
panel_dark() { read -r r g b <<<"$(e2e_pixel 640 790)"; ((r + g + b < 300)); }
e2e_wait_until 10 panel_dark
expect_icon_reads dark
