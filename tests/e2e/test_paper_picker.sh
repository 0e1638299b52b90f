#!/usr/bin/env bash
# The paper button opens the picker above it in the popover; a swatch sets the tab's paper tone
# (a swatch tone recolours the tab too), and the paper behind the editor takes the new colour.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"

# The base paper, "Blue" as paper and as a small swatch, in 0-255.
base_paper="255 252 246"
blue_paper="242 244 243"
blue_swatch="226 234 240"

centre_of() { read -r x y w h <<<"$1" && echo "$((x + w / 2)) $((y + h / 2))"; }
paper_is() { [ "$(tab_field "$tab" paper)" = "$1" ]; }

e2e_start_desktop
start_tovanel
click_tray_icon 1
expect_panel_at_tray_icon
panel=$(popover_panel_geometry)
tab=$(active_tab_id)

# Right in the editor, clear of the text, the caret and the picker's card.
read -r px py pw _ <<<"$panel"
paper_x=$((px + pw - 40)) paper_y=$((py + 200))
e2e_wait_until 3 e2e_pixel_near "$paper_x" "$paper_y" "$base_paper"

click_note_panel_part "$panel" paper
read -r blue_x blue_y <<<"$(centre_of "$(note_panel_part "$panel" swatch-blue)")"
e2e_wait_until 3 e2e_pixel_near "$blue_x" "$blue_y" "$blue_swatch"
e2e_screenshot paper-picker-open

xdotool mousemove "$blue_x" "$blue_y" click 1
e2e_wait_until 3 paper_is 6
e2e_expect_eq "colour of the tab given Blue" "$(tab_field "$tab" color)" 6
e2e_wait_until 3 e2e_pixel_near "$paper_x" "$paper_y" "$blue_paper"
e2e_screenshot paper-picked

# The card stays open for another pick; "Cream" takes the tone away again.
click_note_panel_part "$panel" swatch-cream
e2e_wait_until 3 paper_is ""
e2e_wait_until 3 e2e_pixel_near "$paper_x" "$paper_y" "$base_paper"
