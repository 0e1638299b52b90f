#!/usr/bin/env bash
# On Wayland the desktop's GlobalShortcuts portal binds the stored shortcut: through the real
# portal frontend, with a backend of ours standing in for the desktop, each press toggles the
# note window.
HOST_KIND=sway
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"
source "$(dirname "$0")/hosts.sh"

mkdir -p "$XDG_CONFIG_HOME/Tovanel"
# K is key code 40; Command (Ctrl here) 0x100 + Option (Alt) 0x800.
printf '[General]\nshortcutKeyCode=40\nshortcutModifiers=2304\nshortcutDisplay=Ctrl+Alt+K\n' \
    >"$XDG_CONFIG_HOME/Tovanel/Tovanel.conf"
# The bus starts the portal frontend on demand; it finds the backend through this folder.
printf '[portal]\nDBusName=org.freedesktop.impl.portal.desktop.tovaneltest\nInterfaces=%s\nUseIn=sway\n' \
    org.freedesktop.impl.portal.GlobalShortcuts >"$XDG_DESKTOP_PORTAL_DIR/tovaneltest.portal"

host_start
e2e_spawn "${HOST_AS[@]}" "$E2E_FAKE_SHORTCUTS_BACKEND" >"$E2E_OUT/backend.log" 2>&1
e2e_wait_until 5 grep -q READY "$E2E_OUT/backend.log"
host_start_tovanel
e2e_wait_until 10 grep -q ' toggle-notes trigger=CTRL+ALT+k description=Show or hide notes$' \
    "$E2E_OUT/backend.log"

press_shortcut()
{
    host_run dbus-send --session --print-reply --dest=org.freedesktop.impl.portal.desktop.tovaneltest \
        /org/freedesktop/portal/desktop org.tovanel.test.FakeDesktop.Fire >/dev/null
}
press_shortcut
e2e_wait_until 5 host_panel_focused
host_type "From the portal's shortcut"
e2e_wait_for_file_content "$(active_note_file)" "From the portal's shortcut" 3
host_screenshot window-from-portal-shortcut >/dev/null
press_shortcut
e2e_wait_until 5 host_panel_hidden

# A shortcut recorded in the settings window is bound again, in a new session.
settings_focused()
{
    host_run swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    return (node.get("name") == "Tovanel Settings" and node["focused"]) or any(
        walk(child) for child in node.get("nodes", []) + node.get("floating_nodes", []))
sys.exit(0 if walk(json.load(sys.stdin)) else 1)'
}
press_shortcut
e2e_wait_until 5 host_panel_focused
host_key ctrl+comma
e2e_wait_until 5 settings_focused
host_screenshot settings-bound-through-portal >/dev/null
host_key Tab
host_key Tab
host_key Tab
host_key space
host_key ctrl+shift+space
# wtype's own keymap puts each key at a code of its choosing, so only the modifiers are known.
e2e_wait_until 10 grep -q ' toggle-notes trigger=CTRL+SHIFT+[^ ]* description=Show or hide notes$' \
    "$E2E_OUT/backend.log"
grep -q '^CLOSE ' "$E2E_OUT/backend.log" || e2e_fail "the first session was not closed"
host_key Escape
e2e_wait_until 5 host_panel_focused
press_shortcut
e2e_wait_until 5 host_panel_hidden
