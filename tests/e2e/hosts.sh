# The three kinds of tray host Tovanel meets, for tests that run the same cases on each; source
# after harness.sh and tovanel.sh. HOST_KIND is one of
#   icewm  window manager and XEmbed tray in one (the tray reports the icon's geometry)
#   xfce   xfwm4 and xfce4-panel: a StatusNotifierItem host on X11, which draws the status menu
#   sway   a headless Wayland compositor with waybar's StatusNotifierItem tray. sway refuses to
#          run as root, so as root the whole session runs as the user nobody.
# The StatusNotifierItem hosts get a session bus of their own. host_start_session starts the
# desktop without its tray, host_start_tray adds the tray, so Tovanel can start before it.
#
# CTest provides the helpers E2E_SCREEN_MARKS (finds the icon and the host's menu in screenshots),
# E2E_WAYLAND_POINTER, E2E_ACTIVATION_TOKEN, E2E_OTHER_WINDOW and E2E_FAKE_SHORTCUTS_BACKEND, and
# E2E_HOSTS_DIR with the hosts' configuration.

: "${HOST_KIND:?set HOST_KIND to icewm, xfce or sway}"
# light or dark: the look of the xfce panel (its GTK theme) and of waybar.
HOST_LOOK=${HOST_LOOK:-light}
HOST_SCREEN_WIDTH=1280
HOST_SCREEN_HEIGHT=800
# The xfce and waybar panels are 32 px high along the top; their trays sit at the right end.
HOST_PANEL_HEIGHT=32
HOST_AS=()
HOST_BUS_PID=

# GTK panels ask the desktop portal for settings, and GTK and Qt start the accessibility bus:
# the portal the private bus starts finds no backends here (unless a test puts one), and there is
# no accessibility.
mkdir -p "$E2E_TMP/no-portals"
export XDG_DESKTOP_PORTAL_DIR="$E2E_TMP/no-portals" NO_AT_BRIDGE=1 GTK_A11Y=none \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0

# The hosts find Tovanel's symbolic tray icon by name, as they would once it is installed.
export XDG_DATA_DIRS="$E2E_ICONS_DATA_DIR:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"

# Runs "$@" as the session's user.
host_run() { "${HOST_AS[@]}" "$@"; }

# Forked buses besides the session's (the desktops' private system bus), for the cleanup.
HOST_OTHER_BUS_PIDS=()

e2e_extra_cleanup()
{
    # Services a bus started live on in the session the forking bus created.
    local bus pid
    for bus in $HOST_BUS_PID "${HOST_OTHER_BUS_PIDS[@]}"; do
        for pid in $(ps -o pid= --sid "$bus" 2>/dev/null); do
            [ "$pid" = "$bus" ] || kill -TERM "$pid" 2>/dev/null || true
        done
    done
}

host_start_bus()
{
    HOST_BUS_PID=$(host_run dbus-daemon --session --fork --print-pid=1 \
        --address="unix:path=$XDG_RUNTIME_DIR/bus")
    E2E_PIDS+=("$HOST_BUS_PID")
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
}

# A system bus of the session's own, so a desktop that asks logind or other system services
# reaches none of the machine's.
host_start_system_bus()
{
    local pid
    pid=$(dbus-daemon --session --fork --print-pid=1 \
        --address="unix:path=$XDG_RUNTIME_DIR/system-bus")
    E2E_PIDS+=("$pid")
    HOST_OTHER_BUS_PIDS+=("$pid")
    export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/system-bus"
}

host_watcher_property()
{
    host_run dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher \
        /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
        string:org.kde.StatusNotifierWatcher "string:$1"
}

host_tray_ready() { host_watcher_property IsStatusNotifierHostRegistered | grep -q 'boolean true'; }

host_start_session()
{
    case "$HOST_KIND" in
    icewm)
        e2e_start_x "${HOST_SCREEN_WIDTH}x$HOST_SCREEN_HEIGHT"
        ;;
    xfce)
        e2e_start_x "${HOST_SCREEN_WIDTH}x$HOST_SCREEN_HEIGHT"
        host_start_bus
        export XDG_CURRENT_DESKTOP=XFCE
        mkdir -p "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
        cp "$E2E_HOSTS_DIR/xfce4-panel.xml" "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml/"
        e2e_spawn xfwm4 --compositor=off >"$E2E_OUT/xfwm4.log" 2>&1
        e2e_wait_until 15 e2e_selection_owned WM_S0
        ;;
    sway)
        host_start_sway
        ;;
    *)
        e2e_fail "unknown host kind $HOST_KIND"
        ;;
    esac
}

host_start_tray()
{
    case "$HOST_KIND" in
    icewm)
        e2e_start_wm
        ;;
    xfce)
        local gtk_theme=Adwaita
        [ "$HOST_LOOK" = dark ] && gtk_theme=Adwaita:dark
        GTK_THEME=$gtk_theme e2e_spawn xfce4-panel >"$E2E_OUT/xfce4-panel.log" 2>&1
        e2e_wait_until 20 host_tray_ready
        ;;
    sway)
        local css=waybar.css
        [ "$HOST_LOOK" = dark ] && css=waybar-dark.css
        e2e_spawn "${HOST_AS[@]}" waybar -c "$E2E_HOSTS_DIR/waybar.json" -s "$E2E_HOSTS_DIR/$css" \
            >"$E2E_OUT/waybar.log" 2>&1
        e2e_wait_until 20 host_tray_ready
        ;;
    esac
}

host_start() { host_start_session && host_start_tray; }

host_wayland_socket() { find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'wayland-*' | grep .; }

# The checkout may sit in a folder only root may enter (root's home): the programs the session's
# user runs, and the hosts' configuration, are copied into the test's own folder.
host_copy_for_session_user()
{
    local variable
    e2e_copy_tovanel "$E2E_TMP/bin"
    for variable in E2E_WAYLAND_POINTER E2E_ACTIVATION_TOKEN E2E_OTHER_WINDOW \
        E2E_FAKE_SHORTCUTS_BACKEND; do
        cp "${!variable}" "$E2E_TMP/bin/"
        export "$variable=$E2E_TMP/bin/$(basename "${!variable}")"
    done
    cp -r "$E2E_HOSTS_DIR" "$E2E_TMP/hosts"
    E2E_HOSTS_DIR=$E2E_TMP/hosts
}

host_start_sway()
{
    if [ "$(id -u)" -eq 0 ]; then
        HOST_AS=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
        host_copy_for_session_user
        chown -R nobody:nogroup "$E2E_TMP"
        host_run test -x "$TOVANEL_BIN" || e2e_fail "nobody cannot run $TOVANEL_BIN"
    fi
    host_start_bus
    export WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        WLR_HEADLESS_OUTPUTS=1 XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland
    e2e_spawn "${HOST_AS[@]}" sway -c "$E2E_HOSTS_DIR/sway.config" >"$E2E_OUT/sway.log" 2>&1
    export SWAYSOCK="$XDG_RUNTIME_DIR/sway-ipc.$(host_run id -u).$E2E_LAST_PID.sock"
    e2e_wait_until 20 host_run swaymsg -t get_outputs
    e2e_wait_until 5 host_wayland_socket
    WAYLAND_DISPLAY=$(basename "$(host_wayland_socket | head -n 1)")
    export WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
    # The seat of a headless sway has no devices. While a pointer and a keyboard of ours exist
    # it has both, so clients keep their pointer and keyboard focus between commands.
    coproc HOST_POINTER { exec "${HOST_AS[@]}" "$E2E_WAYLAND_POINTER" \
        "${HOST_SCREEN_WIDTH}x$HOST_SCREEN_HEIGHT" 2>>"$E2E_OUT/pointer.log"; }
    E2E_PIDS+=("$HOST_POINTER_PID")
    local ready
    read -r ready <&"${HOST_POINTER[0]}"
    [ "$ready" = ready ] || e2e_fail "the virtual pointer did not start"
    e2e_spawn "${HOST_AS[@]}" wtype -s 3600000 -k F24 >>"$E2E_OUT/wtype.log" 2>&1
    e2e_wait_until 5 host_seat_complete
}

host_seat_complete() { host_run swaymsg -t get_seats | grep -q '"capabilities": 3'; }

host_pointer()
{
    local reply
    echo "$*" >&"${HOST_POINTER[1]}"
    read -r reply <&"${HOST_POINTER[0]}"
    [ "$reply" = ok ] || e2e_fail "virtual pointer: $* answered '$reply'"
}

# Clicks at X Y with button 1 (left) or 3 (right).
host_click()
{
    if [ "$HOST_KIND" = sway ]; then
        local button=left
        [ "$3" = 3 ] && button=right
        host_pointer move "$1" "$2"
        host_pointer click "$button"
    else
        xdotool mousemove "$1" "$2" click "$3"
    fi
}

host_type()
{
    if [ "$HOST_KIND" = sway ]; then
        # A virtual keyboard's first key is lost unless the compositor has had a moment with it.
        host_run wtype -s 150 -d 10 "$1"
    else
        xdotool type --delay 15 "$1"
    fi
}

# One key, with modifiers as in ctrl+t.
host_key()
{
    if [ "$HOST_KIND" = sway ]; then
        local keys=() modifier
        IFS=+ read -ra parts <<<"$1"
        for modifier in "${parts[@]:0:${#parts[@]}-1}"; do keys+=(-M "$modifier"); done
        keys+=(-s 50 -k "${parts[-1]}" -s 50)
        for modifier in "${parts[@]:0:${#parts[@]}-1}"; do keys+=(-m "$modifier"); done
        host_run wtype -s 150 "${keys[@]}"
    else
        xdotool key "$1"
    fi
}

# Saves the whole screen as $E2E_OUT/$1.png and prints the path.
host_screenshot()
{
    if [ "$HOST_KIND" = sway ]; then
        local path="$E2E_OUT/$1.png"
        host_run grim "$E2E_TMP/shot.png"
        cp "$E2E_TMP/shot.png" "$path"
        echo "$path"
    else
        e2e_screenshot "$1"
    fi
}

# "X Y" of the middle of the tray icon.
host_icon_position()
{
    if [ "$HOST_KIND" = icewm ]; then
        local geometry x y w h
        geometry=$(tray_icon_geometry) || return 1
        read -r x y w h <<<"$geometry"
        echo "$((x + w / 2)) $((y + h / 2))"
        return
    fi
    local shot
    shot=$(host_screenshot tray-search)
    "$E2E_SCREEN_MARKS" marks "$shot" $((HOST_SCREEN_WIDTH - 300)) 0 300 "$HOST_PANEL_HEIGHT"
}

# "KIND X Y W H FOCUSED" of every Tovanel note window sway shows (KIND is con or floating_con).
host_sway_windows()
{
    host_run swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("pid") == int(sys.argv[1]) and node.get("name") == "Tovanel":
        r = node["rect"]
        print(node["type"], r["x"], r["y"], r["width"], r["height"], node["focused"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$TOVANEL_PID"
}

# "X Y W H" of the shown note panel: the popover or the detached window.
host_panel_geometry()
{
    if [ "$HOST_KIND" = sway ]; then
        host_sway_windows | awk '{ print $2, $3, $4, $5 }' | head -n 1 | grep .
    else
        tovanel_windows | awk '$3 >= 390 && $4 >= 220' | head -n 1 | grep .
    fi
}

host_panel_hidden() { ! host_panel_geometry; }

# The panel has the keyboard: typing goes into the note. On X11 the popover grabs the keyboard
# and the detached window is focused when shown, so a shown panel is enough there.
host_panel_focused()
{
    if [ "$HOST_KIND" = sway ]; then
        host_sway_windows | grep -q ' True$'
    else
        host_panel_geometry
    fi
}

# On sway the note window floats at the size it was given instead of filling the workspace.
host_expect_floating_window()
{
    local kind x y w h focused
    read -r kind x y w h focused <<<"$(host_sway_windows | head -n 1)"
    e2e_log "sway shows the window as $kind at $x,$y ${w}x$h, focused $focused"
    e2e_expect_eq "sway's kind of window" "$kind" floating_con
    ((w < HOST_SCREEN_WIDTH && h < HOST_SCREEN_HEIGHT - HOST_PANEL_HEIGHT)) \
        || e2e_fail "the window fills the workspace"
}

# Starts Tovanel in the session; its pid is in TOVANEL_PID.
host_start_tovanel()
{
    e2e_spawn "${HOST_AS[@]}" "$TOVANEL_BIN" >>"$E2E_OUT/tovanel.log" 2>&1
    TOVANEL_PID=$E2E_LAST_PID
}

# Runs tovanel "$@" as a desktop's shortcut or launcher would, with an activation token on sway.
host_tovanel_command()
{
    if [ "$HOST_KIND" = sway ]; then
        local token
        token=$(host_run "$E2E_ACTIVATION_TOKEN")
        XDG_ACTIVATION_TOKEN=$token host_run "$TOVANEL_BIN" "$@"
    else
        "$TOVANEL_BIN" "$@"
    fi
}

# Right-clicks the icon and waits until a menu opens by it: the host draws it, so it is found as
# what changed on screen near the icon. Leaves "X Y W H" of it in HOST_MENU.
host_open_host_menu()
{
    local before after icon_x
    read -r icon_x _ <<<"$HOST_ICON"
    before=$(host_screenshot before-menu)
    host_click $HOST_ICON 3
    host_menu_opened()
    {
        after=$(host_screenshot status-menu)
        HOST_MENU=$("$E2E_SCREEN_MARKS" changed "$before" "$after" $((icon_x - 320)) 0 340 400) \
            || return 1
        local w h
        read -r _ _ w h <<<"$HOST_MENU"
        ((w >= 60 && h >= 40))
    }
    e2e_wait_until 5 host_menu_opened
    e2e_log "the host's status menu at $HOST_MENU"
}

host_panel_count()
{
    if [ "$HOST_KIND" = sway ]; then
        host_sway_windows | wc -l
    else
        tovanel_windows | awk '$3 >= 390 && $4 >= 220' | wc -l
    fi
}

# The popover opened at the pointer (X Y) where the tray gives no geometry: over it, its beak
# at the pointer or, when the pointer is on a panel, at the edge of the free area below it.
expect_panel_at_pointer()
{
    local px py pw ph
    read -r px py pw ph <<<"$(tovanel_window_geometry 400x460)"
    e2e_log "pointer at $1,$2, panel at $px,$py ${pw}x$ph"
    ((px < $1 && $1 < px + pw)) || e2e_fail "panel $px+$pw is not under the pointer at $1"
    local gap=$((py - $2))
    ((gap >= 0 && gap <= HOST_PANEL_HEIGHT + 2)) || e2e_fail "panel starts ${gap}px below the pointer"
}
