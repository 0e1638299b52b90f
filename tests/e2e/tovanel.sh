# Helpers for driving Tovanel itself in an e2e test; source after harness.sh.

# "X Y W H ID" of every mapped Tovanel window, one a line.
tovanel_window_list()
{
    local id
    for id in $(xdotool search --onlyvisible --classname '^tovanel$' 2>/dev/null); do
        (
            eval "$(xdotool getwindowgeometry --shell "$id")"
            echo "$X $Y $WIDTH $HEIGHT $id"
        )
    done
}

# "X Y W H" of every mapped Tovanel window, one a line.
tovanel_windows() { tovanel_window_list | cut -d' ' -f1-4; }

# "X Y W H" of a mapped Tovanel window of the given size, e.g. "400x460".
tovanel_window_geometry()
{
    tovanel_windows | awk -v size="$1" '$3 "x" $4 == size' | head -n 1 | grep .
}

# The id of a mapped Tovanel window of the given size.
tovanel_window_id()
{
    tovanel_window_list | awk -v size="$1" '$3 "x" $4 == size { print $5 }' | head -n 1 | grep .
}

# "X Y W H" of the note panel in the open popover of the given size (default 400x460): inside
# the chrome's 5 px border, the beak below it. The detached window is all panel.
popover_panel_geometry()
{
    local x y w h
    read -r x y w h <<<"$(tovanel_window_geometry "${1:-400x460}")"
    echo "$((x + 5)) $((y + 5)) $((w - 10)) $((h - 20))"
}

# "X Y W H" on screen of a part of the note panel that lies at "X Y W H" ($1): a bottom-bar
# button (copy, smaller-text, larger-text, paper, archive, upper-case, sentence-case, lower-case,
# remove-breaks) or a swatch of the open paper picker (swatch-cream, swatch-blue, ...), placed as
# the real widgets place them in a panel of that size.
note_panel_part()
{
    local px py pw ph
    read -r px py pw ph <<<"$1"
    "$E2E_NOTE_WINDOW_PARTS" "$pw" "$ph" \
        | awk -v name="$2" -v px="$px" -v py="$py" '$1 == name { print $2 + px, $3 + py, $4, $5 }' \
        | grep .
}

# "full" or "compact": the bottom bar's layout in the note panel at "X Y W H" ($1).
note_panel_bar_layout()
{
    local _x _y w h
    read -r _x _y w h <<<"$1"
    "$E2E_NOTE_WINDOW_PARTS" "$w" "$h" | awk '$1 == "layout" { print $2 }' | grep .
}

# Clicks the centre of a part of the note panel at "X Y W H" ($1); see note_panel_part.
click_note_panel_part()
{
    local part x y w h
    part=$(note_panel_part "$1" "$2") || e2e_fail "the note panel has no part '$2'"
    read -r x y w h <<<"$part"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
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
tab_count_is() { [ "$(tab_count)" -eq "$1" ]; }
active_note_file() { echo "$TOVANEL_DATA_DIR/notes/$(active_tab_id).txt"; }
# The manifest's record of tab $1, such as {"color":6,"id":"...","paper":6}.
tab_record() { manifest | grep -o "{[^{}]*\"id\":\"$1\"[^{}]*}"; }
# The value of key $2 in the manifest's record of tab $1; empty when the tab has none.
tab_field() { tab_record "$1" | grep -o "\"$2\":[^,}]*" | cut -d: -f2; }
archive_holds() { grep -rqxF -- "$1" "$TOVANEL_DATA_DIR/trash" 2>/dev/null; }
process_gone() { ! kill -0 "$1" 2>/dev/null; }

# Puts the data folder on a tmpfs of size $1, or skips the test where none can be mounted.
data_folder_on_tmpfs()
{
    if ! mount -t tmpfs -o "size=$1,mode=0700" tovanel-e2e "$TOVANEL_DATA_DIR" \
        2>"$E2E_OUT/mount.log"; then
        e2e_log "skipped: cannot mount a tmpfs here ($(cat "$E2E_OUT/mount.log"))"
        exit 77
    fi
    # Unmounted before the harness removes the folders (lazily: the program may still be running).
    trap 'status=$?; umount -l "$TOVANEL_DATA_DIR"; (exit $status); e2e_cleanup' EXIT
}

# The bar's amber band under the handle strip, at x,y of the window: red well above blue.
bar_shown_at()
{
    local r g b
    read -r r g b <<<"$(e2e_pixel $(($1 + 300)) $(($2 + 54)))"
    ((r - b > 25))
}
bar_hidden_at() { ! bar_shown_at "$@"; }

# Fills the data folder before Tovanel starts: one tab per argument "COLOUR PAPER TEXT" (PAPER
# "-" for no paper tone; TEXT possibly empty, \n a line break), in strip order; the tab at
# position $1 is active.
seed_tabs()
{
    local active=$1 tabs="" active_id="" position=0 tab id colour paper text
    shift
    mkdir -p "$TOVANEL_DATA_DIR/notes"
    for tab in "$@"; do
        read -r colour paper text <<<"$tab"
        id=$(tr a-f A-F </proc/sys/kernel/random/uuid)
        [ "$position" -eq "$active" ] && active_id=$id
        [ "$paper" = - ] && paper="" || paper=",\"paper\":$paper"
        tabs+="${tabs:+,}{\"id\":\"$id\",\"color\":$colour$paper}"
        [ -z "$text" ] || printf '%b' "$text" >"$TOVANEL_DATA_DIR/notes/$id.txt"
        position=$((position + 1))
    done
    printf '{"version":3,"tabs":[%s],"active":"%s"}' "$tabs" "$active_id" \
        >"$TOVANEL_DATA_DIR/manifest.json"
}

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
