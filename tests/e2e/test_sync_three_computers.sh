#!/usr/bin/env bash
# Three computers in a ring of real Syncthing instances, each with its own Tovanel: with the link
# between a and b down, and only that one, what is typed on either still reaches the other by
# way of c, and edits of one note on both sides end up as tabs everywhere.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"
source "$(dirname "$0")/syncthings.sh"
source "$(dirname "$0")/computers.sh"

make_computers a b c
st_start a b c
on a seed_tabs 0 "1 - Shared list" "2 - Second note"
st_share tovanel a="$(computer_data a)" b="$(computer_data b)" c="$(computer_data c)"
st_wait_in_sync tovanel
for name in a b c; do
    start_tovanel_on "$name"
    e2e_wait_until 5 open_on "$name" "Shared list"
done
key_on() { on "$1" xdotool key "${@:2}"; }
not_connected() { ! st_connected "$1" "$2"; }

st_pause a b
e2e_wait_until 10 not_connected a b
e2e_wait_until 10 not_connected b a
for pair in "a c" "b c"; do
    # shellcheck disable=SC2086 # two names
    st_connected $pair || e2e_fail "pausing a and b took down $pair too"
done

# A change on one side reaches the other by way of c.
key_on a ctrl+1
type_on a " typed on a"
st_wait_in_sync tovanel
e2e_wait_until 10 open_on b "Shared list typed on a"
e2e_wait_until 5 open_on c "Shared list typed on a"
key_on b ctrl+t
type_on b "Added on b"
st_wait_in_sync tovanel
e2e_wait_until 10 open_on a "Added on b"
on b e2e_screenshot apart-b >/dev/null

# The same note typed in on both sides at once: both texts end up everywhere.
key_on a ctrl+2
key_on b ctrl+2
type_on a " from a"
type_on b " from b"
st_wait_in_sync tovanel
wait_open_everywhere 10 "a b c" "Second note from a" "Second note from b"
on c e2e_screenshot both-kept-c >/dev/null

st_resume a b
st_wait_in_sync tovanel
expect_reachable_everywhere "a b c" "Shared list typed on a" "Added on b" "Second note from a" \
    "Second note from b"
tab_ids() { grep -o '"id":"[^"]*"' "$(computer_data "$1")/manifest.json" | sort; }
same_tabs() { [ "$(tab_ids a)" = "$(tab_ids b)" ] && [ "$(tab_ids b)" = "$(tab_ids c)" ]; }
e2e_wait_until 10 same_tabs
