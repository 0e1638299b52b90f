#!/usr/bin/env bash
# Three computers, each the real store on a folder of its own, kept in step by three real
# Syncthing instances on loopback; a seeded run of random operations (random_operations.py), then
# every text typed must be open or archived everywhere and the computers must agree.
# TOVANEL_SYNC_SEED replays a run.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/syncthings.sh"

: "${E2E_STORE_COMPUTER:?run through ctest, or set E2E_STORE_COMPUTER}"
places=()
for name in a b c; do
    mkdir -p "$E2E_TMP/computer-$name/Tovanel"
    places+=("$name=$E2E_TMP/computer-$name/Tovanel")
done
st_start a b c
st_share tovanel "${places[@]}"
e2e_spawn python3 "$(dirname "$0")/random_operations.py" "$E2E_SYNCTHINGS" tovanel "$E2E_OUT" \
    "${places[@]}"
wait "$E2E_LAST_PID" || e2e_fail "a text was lost or the computers disagree; see $E2E_OUT"
