#!/usr/bin/env bash
# The bottom bar of the detached window: "AB" upper-cases the selection, else the whole note, and
# one Ctrl+Z takes it back; the size buttons change the tab's stored text size; narrowed, the
# window shows the compact row, whose buttons act where they now are.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

text_size_is() { [ "$(tab_field "$(active_tab_id)" textSize)" = "$1" ]; }

e2e_start_desktop
TOVANEL_START_DETACHED=1 start_tovanel
e2e_wait_until 5 tovanel_window_geometry 390x440
xdotool windowsize "$(tovanel_window_id 390x440)" 600 440
e2e_wait_until 5 tovanel_window_geometry 600x440
panel=$(tovanel_window_geometry 600x440)
e2e_expect_eq "bar layout 600 wide" "$(note_panel_bar_layout "$panel")" full

read -r x y w h <<<"$panel"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
xdotool type --delay 15 "hello world"
e2e_wait_for_file_content "$(active_note_file)" "hello world" 3
xdotool key shift+ctrl+Left
click_note_panel_part "$panel" upper-case
e2e_wait_for_file_content "$(active_note_file)" "hello WORLD" 3
e2e_screenshot full-bottom-bar
xdotool key End
click_note_panel_part "$panel" upper-case
e2e_wait_for_file_content "$(active_note_file)" "HELLO WORLD" 3
xdotool key ctrl+z
e2e_wait_for_file_content "$(active_note_file)" "hello WORLD" 3

e2e_expect_eq "text size before a size button" "$(tab_field "$(active_tab_id)" textSize)" ""
click_note_panel_part "$panel" larger-text
e2e_wait_until 3 text_size_is 16
click_note_panel_part "$panel" smaller-text
click_note_panel_part "$panel" smaller-text
e2e_wait_until 3 text_size_is 14

xdotool windowsize "$(tovanel_window_id 600x440)" 390 440
e2e_wait_until 5 tovanel_window_geometry 390x440
panel=$(tovanel_window_geometry 390x440)
e2e_expect_eq "bar layout 390 wide" "$(note_panel_bar_layout "$panel")" compact
e2e_screenshot compact-bottom-bar
# The compact larger-text button lies where the full row has the gap after the copy button.
click_note_panel_part "$panel" larger-text
e2e_wait_until 3 text_size_is 15

# The stretch between the paper and archive buttons moves the detached window, narrow as it is.
read -r paper_x paper_y paper_w paper_h <<<"$(note_panel_part "$panel" paper)"
read -r archive_x _ _ _ <<<"$(note_panel_part "$panel" archive)"
read -r x y w h <<<"$panel"
press_x=$(((paper_x + paper_w + archive_x) / 2)) press_y=$((paper_y + paper_h / 2))
e2e_drag "$press_x" "$press_y" -60 -120 6
moved_by_grip() { [ "$(tovanel_window_geometry 390x440)" = "$((x - 60)) $((y - 120)) 390 440" ]; }
e2e_wait_until 5 moved_by_grip
