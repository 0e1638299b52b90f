# Helpers for driving Tovanel itself in an e2e test; source after harness.sh.

# "X Y W H" of every mapped Tovanel window, one a line.
tovanel_windows()
{
    local id
    for id in $(xdotool search --onlyvisible --classname '^tovanel$' 2>/dev/null); do
        (
            eval "$(xdotool getwindowgeometry --shell "$id")"
            echo "$X $Y $WIDTH $HEIGHT"
        )
    done
}

# "X Y W H" of a mapped Tovanel window of the given size, e.g. "400x460".
tovanel_window_geometry()
{
    tovanel_windows | awk -v size="$1" '$3 "x" $4 == size' | head -n 1 | grep .
}

# "X Y W H" of the tray icon: the Tovanel window icewm's tray has embedded.
tray_icon_geometry()
{
    xwininfo -root -tree | grep -A2 'YXTrayEmbedder' | grep '("tovanel" "Tovanel")' \
        | sed -E 's/.* ([0-9]+)x([0-9]+)\+-?[0-9]+\+-?[0-9]+ +\+(-?[0-9]+)\+(-?[0-9]+).*/\3 \4 \1 \2/' \
        | head -n 1 | grep .
}

# Clicks the tray icon with the given button (1 left, 3 right).
click_tray_icon()
{
    local x y w h
    read -r x y w h <<<"$(tray_icon_geometry)"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click "$1"
}

manifest() { cat "$TOVANEL_DATA_DIR/manifest.json" 2>/dev/null; }
active_tab_id() { manifest | grep -o '"active":"[^"]*"' | cut -d'"' -f4; }
tab_count() { manifest | grep -o '"id":' | wc -l; }
active_note_file() { echo "$TOVANEL_DATA_DIR/notes/$(active_tab_id).txt"; }
trash_holds() { grep -rqxF -- "$1" "$TOVANEL_DATA_DIR/trash" 2>/dev/null; }
process_gone() { ! kill -0 "$1" 2>/dev/null; }

# Starts Tovanel and waits until its icon is in the tray; its pid is in TOVANEL_PID.
start_tovanel()
{
    e2e_spawn "$TOVANEL_BIN" >>"$E2E_OUT/tovanel.log" 2>&1
    TOVANEL_PID=$E2E_LAST_PID
    e2e_wait_until 10 tray_icon_geometry
}

# "X Y W H" of the open status menu: the one mapped Tovanel window of a menu's size.
status_menu_geometry()
{
    tovanel_windows | awk '$3 >= 80 && $3 <= 320 && $4 >= 30 && $4 <= 120' | head -n 1 | grep .
}

# The open popover sits above the tray icon (icewm's tray is at the bottom), its beak touching it.
expect_panel_at_tray_icon()
{
    local ix iy iw ih px py pw ph
    e2e_wait_until 5 tovanel_window_geometry 400x460
    read -r ix iy iw ih <<<"$(tray_icon_geometry)"
    read -r px py pw ph <<<"$(tovanel_window_geometry 400x460)"
    e2e_log "tray icon at $ix,$iy ${iw}x$ih, panel at $px,$py ${pw}x$ph"
    local gap=$((iy - (py + ph))) centre=$((ix + iw / 2))
    ((gap >= -2 && gap <= 2)) || e2e_fail "panel ends ${gap}px from the icon"
    ((px < centre && centre < px + pw)) || e2e_fail "panel $px+$pw is not over the icon at $centre"
}
