#!/usr/bin/env bash
# The main cases on one kind of tray host (HOST_KIND, see hosts.sh): the icon appears; a left
# click opens the panel where the icon is and typing is saved; letters typed right after a click
# on a tab chip reach that tab's note; Ctrl+T and Ctrl+W; --toggle hides
# and shows; a right click opens the status menu, over the open panel too; "Quit Tovanel" quits
# with the text saved.
E2E_NAME=host_cases_$HOST_KIND
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"
source "$(dirname "$0")/hosts.sh"

host_start
host_start_tovanel
e2e_wait_until 15 host_icon_position
HOST_ICON=$(host_icon_position)
e2e_log "tray icon at $HOST_ICON"

host_click $HOST_ICON 1
e2e_wait_until 5 host_panel_geometry
case "$HOST_KIND" in
icewm) expect_panel_at_tray_icon ;;
xfce) expect_panel_at_pointer $HOST_ICON ;;
sway) host_expect_floating_window ;;
esac
e2e_wait_until 5 host_panel_focused
host_type "Buy oat milk"
e2e_wait_for_file_content "$(active_note_file)" "Buy oat milk" 3
host_screenshot open-panel >/dev/null

# The second chip: the note panel is 390 wide inside the popover's chrome, its eight chips 31 px
# apart from x 61, 20 px down.
first_tab=$(active_tab_id)
second_tab=$(manifest | grep -o '"id":"[^"]*"' | sed -n 2p | cut -d'"' -f4)
active_is() { [ "$(active_tab_id)" = "$1" ]; }
read -r px py pw _ <<<"$(host_panel_geometry)"
inset=$(((pw - 390) / 2))
host_click $((px + inset + 61 + 31)) $((py + inset + 20)) 1
e2e_wait_until 3 active_is "$second_tab"
host_type "After a chip"
e2e_wait_for_file_content "$TOVANEL_DATA_DIR/notes/$second_tab.txt" "After a chip" 3
host_click $((px + inset + 61)) $((py + inset + 20)) 1
e2e_wait_until 3 active_is "$first_tab"

e2e_expect_eq "tabs at start" "$(tab_count)" 8
host_key ctrl+t
e2e_wait_until 3 tab_count_is 9
host_type "A note to archive"
e2e_wait_for_file_content "$(active_note_file)" "A note to archive" 3
host_key ctrl+w
e2e_wait_until 3 tab_count_is 8
e2e_wait_until 3 archive_holds "A note to archive"

# Closing the tab made a neighbour active.
note=$(cat "$(active_note_file)" 2>/dev/null || true)
host_tovanel_command --toggle
e2e_wait_until 5 host_panel_hidden
host_tovanel_command --toggle
e2e_wait_until 5 host_panel_geometry
e2e_wait_until 5 host_panel_focused
host_key End
host_type " and bread"
e2e_wait_for_file_content "$(active_note_file)" "$note and bread" 3

if [ "$HOST_KIND" = sway ]; then
    # Copied from the note, the text is on the desktop's clipboard.
    host_key ctrl+a
    host_key ctrl+c
    clipboard_holds() { [ "$(host_run timeout 3 wl-paste -n)" = "$1" ]; }
    e2e_wait_until 5 clipboard_holds "$note and bread"
    # Another program has the focus: --toggle from the desktop's shortcut brings the window
    # forward with the activation token it was handed.
    e2e_spawn "${HOST_AS[@]}" "$E2E_OTHER_WINDOW" >"$E2E_OUT/other-window.log" 2>&1
    panel_unfocused() { ! host_panel_focused; }
    e2e_wait_until 5 panel_unfocused
    host_tovanel_command --toggle
    e2e_wait_until 5 host_panel_focused
    host_key End
fi

if [ "$HOST_KIND" != sway ]; then
    # The open popover holds the pointer: the right click reaches Tovanel, not the tray.
    host_click $HOST_ICON 3
    e2e_wait_until 3 status_menu_geometry
    e2e_wait_until 3 host_panel_hidden
    host_screenshot status-menu-over-panel >/dev/null
    # Its first item opens the settings window.
    read -r mx my mw _ <<<"$(status_menu_geometry)"
    host_click $((mx + mw / 2)) $((my + 11)) 1
    e2e_wait_for_window --name '^Tovanel Settings$' 5 >/dev/null
fi

if [ "$HOST_KIND" = icewm ]; then
    host_click $HOST_ICON 3
    e2e_wait_until 3 status_menu_geometry
    read -r mx my mw mh <<<"$(status_menu_geometry)"
    HOST_MENU="$mx $my $mw $mh"
    host_screenshot status-menu >/dev/null
else
    host_open_host_menu
fi
# "Quit Tovanel" is the menu's last item.
read -r mx my mw mh <<<"$HOST_MENU"
host_click $((mx + mw / 2)) $((my + mh - 14)) 1
e2e_wait_until 5 process_gone "$TOVANEL_PID"
e2e_expect_eq "note after Quit Tovanel" "$(cat "$(active_note_file)")" "$note and bread"
