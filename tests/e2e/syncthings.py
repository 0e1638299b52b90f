#!/usr/bin/env python3
"""Real Syncthing instances on 127.0.0.1 standing in for computers that sync a notes folder.

Each instance has its home in BASE/NAME (keys, config.xml, database, log) with ports of its
own, picked free at set-up. Global and local discovery, relays, NAT traversal, usage reports,
crash reports and upgrades are off, so nothing leaves loopback. The caller starts and ends the
`syncthing serve` processes itself (see syncthings.sh), so they are ended by PID however the test
ends; this script only sets homes up and talks to the REST API.

  syncthings.py setup BASE NAME             make the home; prints the serve command's arguments
  syncthings.py wait-up BASE NAME [SECONDS]  until the REST API answers
  syncthings.py share BASE FOLDER NAME=PATH...  pair every instance with every other, share PATH
  syncthings.py pause BASE NAME OTHER       NAME stops talking to OTHER (and OTHER to NAME)
  syncthings.py resume BASE NAME OTHER      and talks to it again
  syncthings.py wait-connected BASE [SECONDS]  until every pair that is not paused is connected
  syncthings.py connected BASE NAME OTHER   succeeds while NAME and OTHER are connected
  syncthings.py wait-in-sync BASE FOLDER [SECONDS]  until every folder is idle and in step
"""

import json
import os
import socket
import subprocess
import sys
import time
import urllib.error
import urllib.request
import xml.etree.ElementTree as ET

WATCH_DELAY_S = 1
RESCAN_S = 10
REDIAL_AFTER_S = 30


def fail(message):
    print(f"syncthings: {message}", file=sys.stderr)
    sys.exit(1)


def free_port():
    # Bound once to learn a free port; the instance binds it a moment later.
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def home(base, name):
    return os.path.join(base, name)


def read(base, name, what):
    with open(os.path.join(home(base, name), what), encoding="utf-8") as f:
        return f.read().strip()


def names(base):
    return sorted(n for n in os.listdir(base) if os.path.isfile(os.path.join(base, n, "id")))


def api(base, name, method, path, body=None, timeout=5):
    request = urllib.request.Request(
        read(base, name, "url") + path,
        method=method,
        data=None if body is None else json.dumps(body).encode(),
        headers={"X-API-Key": read(base, name, "key"), "Content-Type": "application/json"},
    )
    with urllib.request.urlopen(request, timeout=timeout) as response:
        text = response.read()
    return json.loads(text) if text.strip() else None


def setup(base, name):
    where = home(base, name)
    os.makedirs(where, mode=0o700, exist_ok=True)
    subprocess.run(
        ["syncthing", "generate", f"--home={where}", "--no-default-folder", "--skip-port-probing"],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        env=dict(os.environ, STNODEFAULTFOLDER="1"))
    gui, sync = free_port(), free_port()
    config = os.path.join(where, "config.xml")
    tree = ET.parse(config)
    root = tree.getroot()
    root.find("device").set("name", name)
    root.find("gui/address").text = f"127.0.0.1:{gui}"
    options = root.find("options")
    # Set before the first start, so the instance never listens on 0.0.0.0 nor announces itself.
    for key, value in {
        "listenAddress": f"tcp://127.0.0.1:{sync}",
        "globalAnnounceEnabled": "false", "localAnnounceEnabled": "false",
        "relaysEnabled": "false", "natEnabled": "false", "startBrowser": "false",
        "urAccepted": "-1", "crashReportingEnabled": "false", "autoUpgradeIntervalH": "0",
        "reconnectionIntervalS": "1", "stunKeepaliveStartS": "0", "restartOnWakeup": "false",
    }.items():
        element = options.find(key)
        if element is None:
            element = ET.SubElement(options, key)
        element.text = value
    tree.write(config)
    apikey = root.find("gui/apikey").text
    device = subprocess.run(["syncthing", "serve", f"--home={where}", "--device-id"],
                            check=True, capture_output=True, text=True).stdout.strip()
    for what, value in {"url": f"http://127.0.0.1:{gui}", "key": apikey, "id": device,
                        "sync": f"tcp://127.0.0.1:{sync}"}.items():
        with open(os.path.join(where, what), "w", encoding="utf-8") as f:
            f.write(value + "\n")
    print(f"--home={where} --no-browser --no-restart --no-upgrade "
          f"--logfile={where}/syncthing.log --logflags=3")


def until(seconds, check, what, why=None):
    """Until check() holds; fails after SECONDS, saying what why() says of the last look."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            if check():
                return
        except (OSError, urllib.error.URLError, ValueError):
            pass
        time.sleep(0.1)
    fail(f"timed out after {seconds}s waiting for {what}" + (f" ({why()})" if why else ""))


def wait_up(base, name, seconds=20):
    until(seconds, lambda: api(base, name, "GET", "/rest/system/ping", timeout=1) is not None,
          f"{name} to answer at {read(base, name, 'url')}")


def share(base, folder, places):
    devices = {name: read(base, name, "id") for name in places}
    # Added paused, and let go once every instance knows every other: an instance that dials one
    # that does not know it yet is turned away, and may then wait long before it dials again.
    # Of each pair only the first dials (the other has no address to dial): this Syncthing takes
    # the greetings of its new connections one at a time, so two that cross wait on each other
    # until its 20 s timeout, and may leave the pair apart for good.
    for name, path in places.items():
        for other in places:
            if other != name:
                api(base, name, "PUT", f"/rest/config/devices/{devices[other]}", {
                    "deviceID": devices[other], "name": other, "paused": True,
                    "addresses": [read(base, other, "sync")] if name < other else ["dynamic"],
                    "autoAcceptFolders": False})
        api(base, name, "PUT", f"/rest/config/folders/{folder}", {
            "id": folder, "label": folder, "path": os.path.realpath(path),
            "type": "sendreceive", "devices": [{"deviceID": d} for d in devices.values()],
            "rescanIntervalS": RESCAN_S, "fsWatcherEnabled": True,
            "fsWatcherDelayS": WATCH_DELAY_S, "maxConflicts": 10,
            "versioning": {"type": "", "params": {}}})
    for name in places:
        for other in places:
            if other != name:
                api(base, name, "PATCH", f"/rest/config/devices/{devices[other]}", {"paused": False})


def set_paused(base, name, other, paused):
    both = ((name, other), (other, name))
    for a, b in both:
        api(base, a, "PATCH", f"/rest/config/devices/{read(base, b, 'id')}", {"paused": paused})
    if paused:
        # Apart on both sides before anything may let them go again: a pair let go while one of
        # them was still closing the connection was seen to stay apart for good.
        until(10, lambda: not any(linked(base, a, b) for a, b in both), f"{name} and {other} to part")


def linked(base, name, other):
    return connections(base, name).get(read(base, other, "id"), {}).get("connected", False)


def connections(base, name):
    return api(base, name, "GET", "/rest/system/connections")["connections"]


def links(base):
    """Every pair of instances that know each other and are not paused, as (name, other)."""
    ids = {name: read(base, name, "id") for name in names(base)}
    result = []
    for name in ids:
        configured = {d["deviceID"]: d for d in api(base, name, "GET", "/rest/config/devices")}
        for other, device in ids.items():
            if other != name and device in configured and not configured[device]["paused"]:
                result.append((name, other))
    return result, ids


def wait_connected(base, seconds):
    # A pair let go connects within a second or two, as only one of them dials (see share). One
    # still apart after Syncthing's own greeting timeout is paused and let go again.
    redial_at = [time.monotonic() + REDIAL_AFTER_S]

    def connected():
        apart = {frozenset(pair) for pair in links(base)[0] if not linked(base, *pair)}
        if apart and time.monotonic() >= redial_at[0]:
            for a, b in (sorted(pair) for pair in apart):
                print(f"syncthings: {a} and {b} still apart, dialling again", file=sys.stderr)
                set_paused(base, a, b, True)
                set_paused(base, a, b, False)
            redial_at[0] = time.monotonic() + REDIAL_AFTER_S
        return not apart

    until(seconds, connected, "every link to connect", lambda: "; ".join(
        f"{a} {'sees' if linked(base, a, b) else 'does not see'} {b}" for a, b in links(base)[0]))


def out_of_step(base, folder):
    """Why FOLDER is not in step everywhere yet, one reason a line; nothing once it is."""
    pairs, ids = links(base)
    reasons = []
    for name in ids:
        status = api(base, name, "GET", f"/rest/db/status?folder={folder}")
        if status["state"] != "idle" or status["needTotalItems"] != 0:
            errors = api(base, name, "GET", f"/rest/folder/errors?folder={folder}")["errors"]
            reasons.append(f"{name} is {status['state']}, needs {status['needTotalItems']} items"
                           + "".join(f", failed {e['path']}: {e['error']}" for e in errors or []))
    for a, b in pairs:
        if not linked(base, a, b):
            reasons.append(f"{a} is not connected to {b}")
            continue
        completion = api(base, a, "GET", f"/rest/db/completion?folder={folder}&device={ids[b]}")
        if completion["completion"] != 100 or completion["needItems"] + completion["needDeletes"]:
            reasons.append(f"{a} sees {b} at {completion['completion']:.1f}%, needing "
                           f"{completion['needItems']} items and {completion['needDeletes']} "
                           f"deletes")
    return reasons


def wait_in_sync(base, folder, seconds=60):
    # The watcher gathers changes for a while before it scans: let a change just made be seen.
    # Then in step three times in a row: a watcher event may be pending between two looks.
    time.sleep(WATCH_DELAY_S + 1)
    streak = [0]
    last = [[]]

    def steady():
        last[0] = out_of_step(base, folder)
        streak[0] = 0 if last[0] else streak[0] + 1
        time.sleep(0.3)
        return streak[0] >= 3

    until(seconds, steady, f"folder {folder} to be in sync",
          lambda: "; ".join(last[0]) or "in step, but not three looks in a row")


def main(argv):
    if len(argv) < 3:
        fail(__doc__)
    command, base = argv[1], argv[2]
    rest = argv[3:]
    if command == "setup":
        setup(base, rest[0])
    elif command == "wait-up":
        wait_up(base, rest[0], *(float(s) for s in rest[1:2]))
    elif command == "share":
        share(base, rest[0], dict(place.split("=", 1) for place in rest[1:]))
    elif command in ("pause", "resume"):
        set_paused(base, rest[0], rest[1], command == "pause")
    elif command == "wait-connected":
        wait_connected(base, float(rest[0]) if rest else 30)
    elif command == "connected":
        sys.exit(0 if linked(base, rest[0], rest[1]) else 1)
    elif command == "wait-in-sync":
        wait_in_sync(base, rest[0], *(float(s) for s in rest[1:2]))
    else:
        fail(f"unknown command {command}")


if __name__ == "__main__":
    main(sys.argv)
