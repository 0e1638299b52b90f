#!/usr/bin/env bash
# The tab strip along the top of the detached window, driven by the mouse: a click on a chip makes
# its tab active, dragging a chip two places to the right reorders the tabs once it has settled,
# and the plus button adds a tab. Each shows in the manifest.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

# Five tabs: at 390 px each chip is 24 px, 31 px apart, the first centred at x 61; y 20.
ids=()
tabs=""
for i in 0 1 2 3 4; do
    ids+=("$(cat /proc/sys/kernel/random/uuid | tr a-z A-Z)")
    tabs+="${tabs:+,}{\"id\":\"${ids[i]}\",\"color\":$((i * 3)),\"paper\":$i}"
done
echo "{\"version\":3,\"tabs\":[$tabs],\"active\":\"${ids[0]}\"}" >"$TOVANEL_DATA_DIR/manifest.json"
mkdir -p "$TOVANEL_DATA_DIR/notes"
echo "milk, eggs" >"$TOVANEL_DATA_DIR/notes/${ids[1]}.txt"
tab_order() { manifest | grep -o '"id":"[^"]*"' | cut -d'"' -f4 | tr '\n' ' '; }

e2e_start_desktop
TOVANEL_START_DETACHED=1 start_tovanel
e2e_wait_until 5 tovanel_window_geometry 390x440
read -r x y _ _ <<<"$(tovanel_window_geometry 390x440)"
chip_x() { echo $((x + 61 + 31 * $1)); }
strip_y=$((y + 20))
e2e_screenshot five-tabs

# A click on the third chip.
xdotool mousemove "$(chip_x 2)" "$strip_y" click 1
active_is() { [ "$(active_tab_id)" = "$1" ]; }
e2e_wait_until 5 active_is "${ids[2]}"

# The first chip dragged 70 px right: two places.
e2e_press_and_move "$(chip_x 0)" "$strip_y" 70 0 7
e2e_screenshot dragging
xdotool mouseup 1
reordered="${ids[1]} ${ids[2]} ${ids[0]} ${ids[3]} ${ids[4]} "
order_is() { [ "$(tab_order)" = "$1" ]; }
e2e_wait_until 5 order_is "$reordered"
e2e_expect_eq "active tab after the drag" "$(active_tab_id)" "${ids[2]}"

# The plus button sits 4 px after the band of five chips (154 px from x 46).
xdotool mousemove $((x + 46 + 154 + 4 + 12)) "$strip_y" click 1
six_tabs() { [ "$(tab_count)" -eq 6 ]; }
e2e_wait_until 5 six_tabs
new_is_active() { [ "$(active_tab_id)" != "${ids[2]}" ] && [ "$(tab_order)" = "$reordered$(active_tab_id) " ]; }
e2e_wait_until 5 new_is_active
e2e_screenshot six-tabs

# Thirteen tabs no longer fit at 16 px: the arrows show and the plus button moves to x 342.
for _ in 1 2 3 4 5 6 7; do
    plus_x=$((x + 46 + 6 + 24 * $(tab_count) + 7 * ($(tab_count) - 1) + 4 + 12))
    ((plus_x < x + 354)) || plus_x=$((x + 354))
    count=$(tab_count)
    xdotool mousemove "$plus_x" "$strip_y" click 1
    one_more() { [ "$(tab_count)" -eq $((count + 1)) ]; }
    e2e_wait_until 5 one_more
done
e2e_wait_until 3 e2e_screen_holds_still
e2e_screenshot thirteen-tabs
