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
wait_open_everywhere 5 "a b" "${everything[@]}"
on a e2e_screenshot first-pairing-a >/dev/null
on b e2e_screenshot first-pairing-b >/dev/null
st_wait_in_sync tovanel
expect_reachable_everywhere "a b" "${everything[@]}"

key_on() { on "$1" xdotool key "${@:2}"; }
note_of_tab() # COMPUTER POSITION (1-based): the id of that tab in its manifest
{
    grep -o '"id":"[^"]*"' "$(computer_data "$1")/manifest.json" | sed -n "$2p" | cut -d'"' -f4
}
note_holds() # COMPUTER ID TEXT: the note file of tab ID ends with TEXT
{
    local file
    file="$(computer_data "$1")/notes/$2.txt"
    [ -f "$file" ] && [[ "$(cat -- "$file")" == *"$3" ]]
}

# An edit while the other side runs: shown there, and the next keystroke there keeps it.
key_on a ctrl+1
key_on b ctrl+1
first=$(note_of_tab a 1)
type_on a " edited on a"
e2e_wait_until 5 note_holds a "$first" " edited on a"
st_wait_in_sync tovanel
e2e_wait_until 5 note_holds b "$first" " edited on a"
type_on b " then on b"
e2e_wait_until 5 note_holds b "$first" " edited on a then on b"
st_wait_in_sync tovanel
e2e_wait_until 5 note_holds a "$first" " edited on a then on b"
everything+=(" edited on a then on b")

# A tab added on one side appears on the other and survives the other's saves.
key_on a ctrl+t
type_on a "A tab added on a"
e2e_wait_until 5 open_on a "A tab added on a"
st_wait_in_sync tovanel
e2e_wait_until 5 open_on b "A tab added on a"
key_on b ctrl+2
type_on b " saved on b"
st_wait_in_sync tovanel
e2e_wait_until 5 open_on a "A tab added on a"
e2e_wait_until 5 open_on b "A tab added on a"
everything+=("A tab added on a")

# Offline: edits of one note at the same moment, a tab added on each side; then back online.
st_pause a b
key_on a ctrl+3
key_on b ctrl+3
type_on a " offline on a"
type_on b " offline on b"
key_on a ctrl+t
type_on a "Added offline on a"
key_on b ctrl+t
type_on b "Added offline on b"
e2e_wait_until 5 open_on a "Added offline on a"
e2e_wait_until 5 open_on b "Added offline on b"
st_resume a b
st_wait_in_sync tovanel
offline=(" offline on a" " offline on b" "Added offline on a" "Added offline on b")
wait_open_everywhere 10 "a b" "${offline[@]}"
on a e2e_screenshot both-versions-kept-a >/dev/null
everything+=("${offline[@]}")

# An archive against an edit: closed on a while typed in on b, offline.
st_pause a b
key_on a ctrl+4
key_on b ctrl+4
fourth=$(note_of_tab b 4)
type_on b " typed on b while a archived it"
e2e_wait_until 5 note_holds b "$fourth" " typed on b while a archived it"
key_on a ctrl+w
st_resume a b
st_wait_in_sync tovanel
everything+=(" typed on b while a archived it")
for name in a b; do
    e2e_wait_until 10 reachable_on "$name" " typed on b while a archived it"
done

st_wait_in_sync tovanel
on b e2e_screenshot after-everything-b >/dev/null
expect_reachable_everywhere "a b" "${everything[@]}"
