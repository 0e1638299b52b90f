#!/usr/bin/env bash
# Two computers that sync one data folder with real Syncthing instances on loopback, each with
# its own Tovanel on an X server of its own: whatever is typed on either ends up on both, as a
# tab or in the archive, and nothing is written over.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tovanel.sh"
source "$(dirname "$0")/syncthings.sh"
source "$(dirname "$0")/computers.sh"

make_computers a b
st_start a b

# A first pairing of two folders that were each used alone: every note of both is a tab on both.
seed_on() { on "$1" seed_tabs 0 "$2 - $3" "$4 - $5"; }
seed_on a 1 "Groceries from a" 2 "Train times from a"
seed_on b 3 "Recipe from b" 4 "Phone numbers from b"
st_share tovanel a="$(computer_data a)" b="$(computer_data b)"
st_wait_in_sync tovanel
start_tovanel_on a
start_tovanel_on b
everything=("Groceries from a" "Train times from a" "Recipe from b" "Phone numbers from b")
for name in a b; do
    for text in "${everything[@]}"; do
        e2e_wait_until 5 open_on "$name" "$text"
    done
done
on a e2e_screenshot first-pairing-a >/dev/null
on b e2e_screenshot first-pairing-b >/dev/null
st_wait_in_sync tovanel
expect_reachable_everywhere "a b" "${everything[@]}"
