# Real Syncthing instances for an end-to-end test, on 127.0.0.1 only; source after harness.sh.
# Each `syncthing serve` is a process of the harness, so it is ended by PID however the test ends.
# See syncthings.py for what each instance is set up with.

E2E_SYNCTHINGS="$E2E_TMP/syncthings"
E2E_SYNCTHINGS_CTL="$(dirname "${BASH_SOURCE[0]}")/syncthings.py"

st_ctl() { python3 "$E2E_SYNCTHINGS_CTL" "$1" "$E2E_SYNCTHINGS" "${@:2}"; }

# Starts one instance per name given, each with a home and ports of its own, and waits until
# each answers.
st_start()
{
    local name args
    mkdir -p "$E2E_SYNCTHINGS"
    for name; do
        args=$(st_ctl setup "$name")
        # shellcheck disable=SC2086 # the arguments hold no spaces: they are paths under E2E_TMP
        STNODEFAULTFOLDER=1 STNOUPGRADE=1 STNORESTART=1 \
            e2e_spawn syncthing serve $args >"$E2E_OUT/syncthing-$name.log" 2>&1
    done
    for name; do
        st_ctl wait-up "$name" 30 || e2e_fail "syncthing $name did not start; see $E2E_OUT"
    done
}

# st_share FOLDER NAME=PATH...: pairs the instances and shares PATH of each as FOLDER, then
# waits until every pair is connected.
st_share()
{
    st_ctl share "$@"
    st_ctl wait-connected 60 || e2e_fail "the syncthing instances did not connect"
}

# A link between two instances, both ways: taken down (a computer offline, or only the
# connection between these two) and back up. Links to other instances stay as they are.
st_pause() { st_ctl pause "$1" "$2"; }
st_connected() { st_ctl connected "$1" "$2"; }
st_resume()
{
    st_ctl resume "$1" "$2"
    st_ctl wait-connected 60 || e2e_fail "syncthing $1 and $2 did not connect again"
}

# Waits until every instance has scanned, sent and received all of FOLDER ($1), $2 seconds at most.
st_wait_in_sync() { st_ctl wait-in-sync "$1" "${2:-60}" || e2e_fail "folder $1 never got in sync"; }
