#!/usr/bin/env python3
"""A seeded run of random operations on computers that sync one data folder.

Each computer is a store computer (e2e_store_computer: the real store, writer and watcher, no
windows) on a folder of its own, and real Syncthing instances (syncthings.py, set up and started
by the caller) keep the folders in step. The run types into random tabs, adds, closes and moves
tabs, takes single links between two computers down and up again, and restarts programs; then
every link comes back and the folders settle. Afterwards every text ever typed must be open or in
the archive on every computer, the computers must show the same tabs with the same texts, and
what each shows must be what its folder holds.

  random_operations.py SYNCTHINGS FOLDER-ID OUTPUT NAME=PATH...

TOVANEL_SYNC_SEED replays a run (the seed is printed at the start and on failure);
TOVANEL_SYNC_OPERATIONS sets how many operations run (1000).
"""

import datetime
import hashlib
import json
import os
import random
import re
import select
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import syncthings  # noqa: E402

ANSWER_S = 30
SETTLE_ROUNDS = 20
DROPPED_COPY = re.compile(r"Conflict for notes/([0-9A-Fa-f-]{36})\.sync-conflict-\S* which is "
                          r"already a conflict copy; not copying again")
# Files the folders may hold differently: Syncthing's own.
OWN_FILES = (".stfolder", ".stignore", ".stversions")


class Failed(Exception):
    pass


class Computer:
    def __init__(self, name, folder, program, output):
        self.name, self.folder, self.program, self.output = name, folder, program, output
        self.process = None
        self.buffer = b""
        self.tabs = 0

    def start(self):
        log = open(os.path.join(self.output, f"store-{self.name}.log"), "ab")
        self.process = subprocess.Popen([self.program, self.folder], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=log)
        log.close()
        if self.line() != "ready":
            raise Failed(f"{self.name} did not start")
        self.tabs = int(self.ask("move 0 0").split()[1])

    def line(self):
        deadline = time.monotonic() + ANSWER_S
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            ready, _, _ = select.select([self.process.stdout], [], [], max(left, 0))
            chunk = os.read(self.process.stdout.fileno(), 65536) if ready else b""
            if not chunk:
                raise Failed(f"{self.name} gave no answer (exit status {self.process.poll()})")
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode()

    def ask(self, command):
        self.process.stdin.write(command.encode() + b"\n")
        self.process.stdin.flush()
        answer = self.line()
        if answer.startswith("ok "):
            self.tabs = int(answer.split()[1])
        return answer

    def state(self):
        return json.loads(self.ask("state"))

    def stop(self):
        if self.process is None:
            return
        try:
            self.process.stdin.write(b"quit\n")
            self.process.stdin.close()
            self.process.wait(ANSWER_S)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()
            self.process.wait()
        self.process = None
        self.buffer = b""

    def kill(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def folder_snapshot(folder):
    """Every file of the folder but Syncthing's own, with a hash of its bytes."""
    files = {}
    for where, dirs, names in os.walk(folder):
        dirs[:] = [d for d in dirs if d not in OWN_FILES]
        for name in names:
            if name in OWN_FILES or syncthings_temporary(name):
                continue
            path = os.path.join(where, name)
            try:
                with open(path, "rb") as f:
                    files[os.path.relpath(path, folder)] = hashlib.sha1(f.read()).hexdigest()
            except FileNotFoundError:
                pass
    return files


def syncthings_temporary(name):
    return name.startswith((".syncthing.", "~syncthing~")) and name.endswith(".tmp")


class Run:
    def __init__(self, base, folder_id, output, places, seed, operations):
        self.base, self.folder_id, self.output = base, folder_id, output
        self.rng = random.Random(seed)
        self.operations = operations
        program = os.environ["E2E_STORE_COMPUTER"]
        self.computers = [Computer(name, path, program, output) for name, path in places]
        self.paused = set()
        self.typed = {}  # text -> the operation that typed it, and the note it went into
        self.log = open(os.path.join(output, "operations.log"), "w", encoding="utf-8")
        self.count = 0

    def note(self, what):
        # The time of day, to set beside Syncthing's log.
        now = datetime.datetime.now().strftime("%H:%M:%S.%f")[:-3]
        self.log.write(f"{now} {self.count:5} {what}\n")
        self.log.flush()

    def text(self, computer):
        words = [computer.name + f"-{self.count:04}", "typed"]
        if self.rng.random() < 0.2:
            words.append("\\n")
        return " ".join(words) + " "

    def step(self):
        rng = self.rng
        computer = rng.choice(self.computers)
        roll = rng.random()
        if roll < 0.60 and computer.tabs:
            index = rng.randrange(computer.tabs)
            text = self.text(computer)
            answer = computer.ask(f"type {index} {text}")
            self.typed[text.split()[0]] = (self.count, answer.split()[-1])
            self.note(f"{computer.name} type {index} {text!r} into {answer.split()[-1]}")
        elif roll < 0.68:
            text = self.text(computer)
            answer = computer.ask(f"add {text}")
            self.typed[text.split()[0]] = (self.count, answer.split()[-1])
            self.note(f"{computer.name} add {text!r} into {answer.split()[-1]}")
        elif roll < 0.76 and computer.tabs:
            index = rng.randrange(computer.tabs)
            self.note(f"{computer.name} close {index}")
            computer.ask(f"close {index}")
        elif roll < 0.83 and computer.tabs:
            index, to = rng.randrange(computer.tabs), rng.randrange(computer.tabs)
            self.note(f"{computer.name} move {index} {to}")
            computer.ask(f"move {index} {to}")
        elif roll < 0.89:
            a, b = rng.sample([c.name for c in self.computers], 2)
            link = tuple(sorted((a, b)))
            if link in self.paused:
                self.note(f"resume {link}")
                syncthings.set_paused(self.base, *link, False)
                self.paused.discard(link)
            else:
                self.note(f"pause {link}")
                syncthings.set_paused(self.base, *link, True)
                self.paused.add(link)
        elif roll < 0.94:
            self.note(f"{computer.name} restart")
            computer.stop()
            computer.start()
        else:
            # Long enough, now and then, for a change to travel before the next one.
            pause = rng.choice((0.2, 0.5, 1.5))
            self.note(f"wait {pause}")
            time.sleep(pause)
        # Operations come as fast as a person's, and sometimes as a burst.
        time.sleep(rng.choice((0, 0.01, 0.05, 0.1)))

    def settle(self):
        for link in sorted(self.paused):
            self.note(f"resume {link}")
            syncthings.set_paused(self.base, *link, False)
        self.paused.clear()
        syncthings.wait_connected(self.base, 60)
        previous = None
        for round_ in range(SETTLE_ROUNDS):
            syncthings.wait_in_sync(self.base, self.folder_id, 120)
            # The stores' watchers settle and their autosaves run.
            time.sleep(2)
            snapshots = [folder_snapshot(c.folder) for c in self.computers]
            same = all(s == snapshots[0] for s in snapshots)
            self.note(f"settle round {round_}: {len(snapshots[0])} files, same {same}")
            if same and snapshots[0] == previous:
                return
            previous = snapshots[0] if same else None
        raise Failed(f"the folders never settled in {SETTLE_ROUNDS} rounds")

    def dropped_by_syncthing(self):
        """The notes of which Syncthing removed a conflict copy for another one of the same name.

        A copy is named after the note, the time to the second and a computer's short id. Two
        computers may make copies of that name at once with other texts (when three wrote the
        note at one moment); Syncthing then keeps one and removes the other ("which is already a
        conflict copy; not copying again"), often before any program sees it. The store keeps
        the text that was in the other, so this only helps to tell what happened to a lost word.
        """
        notes = set()
        for name in os.listdir(self.output):
            if name.startswith("syncthing-") and name.endswith(".log"):
                with open(os.path.join(self.output, name), encoding="utf-8",
                          errors="replace") as log:
                    for line in log:
                        found = DROPPED_COPY.search(line)
                        if found:
                            notes.add(found.group(1).upper())
        return notes

    def check(self):
        problems = []
        states = {c.name: c.state() for c in self.computers}
        dropped = self.dropped_by_syncthing()
        with open(os.path.join(self.output, "states.json"), "w", encoding="utf-8") as f:
            json.dump(states, f, indent=1, ensure_ascii=False)
        for computer in self.computers:
            state = states[computer.name]
            reachable = " ".join([t["text"] for t in state["tabs"]] + state["archive"])
            for word, (count, note) in sorted(self.typed.items(), key=lambda item: item[1]):
                if f"{word} typed" in reachable:
                    continue
                problems.append(f"{word} (operation {count}, note {note}) is neither a tab nor "
                                f"archived on {computer.name}"
                                + (", and Syncthing removed a conflict copy of that note"
                                   if note in dropped else ""))
            if state["unsaved"]:
                problems.append(f"{computer.name} has {state['unsaved']} unsaved tabs")
            for tab in state["tabs"]:
                path = os.path.join(computer.folder, "notes", tab["id"] + ".txt")
                on_disk = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
                if on_disk != tab["text"]:
                    problems.append(f"{computer.name} shows tab {tab['id']} as {tab['text']!r}, "
                                    f"its file holds {on_disk!r}")
            with open(os.path.join(computer.folder, "manifest.json"), encoding="utf-8") as f:
                listed = [tab["id"] for tab in json.load(f)["tabs"]]
            if sorted(listed) != sorted(t["id"] for t in state["tabs"]):
                problems.append(f"{computer.name} shows other tabs than its manifest lists")
        first = self.computers[0].name
        for computer in self.computers[1:]:
            ours = {t["id"]: t["text"] for t in states[first]["tabs"]}
            theirs = {t["id"]: t["text"] for t in states[computer.name]["tabs"]}
            if set(ours) != set(theirs):
                problems.append(f"{first} and {computer.name} show other tabs: "
                                f"{sorted(set(ours) ^ set(theirs))}")
            elif ours != theirs:
                problems.append(f"{first} and {computer.name} show other texts in the same tabs")
        return problems

    def run(self):
        for computer in self.computers:
            computer.start()
        for self.count in range(self.operations):
            self.step()
        self.settle()
        return self.check()

    def end(self, keep):
        for computer in self.computers:
            computer.kill()
            # The folders as they were, to look into.
            if keep:
                shutil.copytree(computer.folder, os.path.join(self.output, f"folder-{computer.name}"),
                                symlinks=True, dirs_exist_ok=True)


def main(argv):
    base, folder_id, output = argv[1:4]
    places = [place.split("=", 1) for place in argv[4:]]
    seed = int(os.environ.get("TOVANEL_SYNC_SEED") or random.SystemRandom().randrange(2**32))
    operations = int(os.environ.get("TOVANEL_SYNC_OPERATIONS") or 1000)
    replay = f"seed {seed} (replay with TOVANEL_SYNC_SEED={seed})"
    print(f"random operations: {operations} on {len(places)} computers, {replay}", flush=True)
    # The harness ends the run with SIGTERM when it runs out of time: the stores go with it.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    run = Run(base, folder_id, output, places, seed, operations)
    started = time.monotonic()
    problems = ["the run ended early"]
    try:
        problems = run.run()
    except Failed as failure:
        problems = [str(failure)]
    finally:
        run.end(keep=bool(problems))
    if problems:
        for problem in problems[:40]:
            print(f"random operations: {problem}", file=sys.stderr)
        print(f"random operations: FAILED with {replay}; see {output}", file=sys.stderr)
        return 1
    print(f"random operations: {len(run.typed)} texts typed, all reachable on every computer "
          f"({len(run.dropped_by_syncthing())} notes of which Syncthing dropped a copy), "
          f"in {time.monotonic() - started:.0f} s", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
