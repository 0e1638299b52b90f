# Helpers for driving Tovanel through a real accessibility bus; source after harness.sh.
# a11y_start_bus starts a session bus and the AT-SPI bus launcher of the test's own, in a session
# of their own so that the registry and the bus they start are ended with them.

A11Y_TOOL="$(dirname "${BASH_SOURCE[0]}")/atspi.py"
A11Y_SESSIONS=()

e2e_extra_cleanup()
{
    local session pid
    for session in "${A11Y_SESSIONS[@]}"; do
        for pid in $(ps -o pid= --sid "$session" 2>/dev/null); do
            [ "$pid" = "$session" ] || kill -TERM "$pid" 2>/dev/null || true
        done
    done
}

a11y_start_bus()
{
    local bus
    bus=$(setsid dbus-daemon --session --fork --print-pid=1 \
        --address="unix:path=$XDG_RUNTIME_DIR/bus")
    E2E_PIDS+=("$bus")
    A11Y_SESSIONS+=("$bus")
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
    # In a session of its own too: the accessibility bus and the registry are its children.
    e2e_spawn setsid /usr/libexec/at-spi-bus-launcher --launch-immediately \
        >"$E2E_OUT/atspi.log" 2>&1
    A11Y_SESSIONS+=("$E2E_LAST_PID")
    e2e_wait_until 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress
    # Qt's bridge follows the bus's switch, as it does under a running screen reader.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null
}

a11y() { /usr/bin/python3 "$A11Y_TOOL" "$@"; }
a11y_has() { a11y has "$@" 2>/dev/null; }
a11y_text_is() { [ "$(a11y text "$1" "$2" 2>/dev/null)" = "$3" ]; }

# Waits until Tovanel shows an object of role $1 named $2 on the bus.
a11y_wait_for() { e2e_wait_until 10 a11y_has "$1" "$2"; }
