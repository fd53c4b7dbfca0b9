#!/usr/bin/env python3
"""Plays a game by injected taps, stops the app with SIGTERM, SIGINT and SIGHUP in turn and
checks that it quits with 0 and that its file holds every change, the taps still pending at
the signal included: every step of a life the table showed is logged, and per player their sum
must be what the file holds.

usage: quit_signal_test.py TABLESIDE
"""
import json
import os
import re
import select
import signal
import subprocess
import sys
import tempfile
import time

ENTRY = b"[autoplay] entry "
SHOWN = re.compile(rb"^\[autoplay\] shown player=(-?\d+) life=(-?\d+) change=(-?\d+)$")
SAVED = b'Saved game "'


def run_once(app, user_data, number):
    env = dict(os.environ, TABLESIDE_AUTOPLAY=str(1000 + number), QT_QPA_PLATFORM="offscreen")
    proc = subprocess.Popen([app, "--user-data", user_data, "--new-game", "players=2,mode=standard"],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    out = b""
    # Let it play until a few changes have been committed, then signal it while a tap is still
    # pending (shown on the table, not yet committed).
    deadline = time.monotonic() + 30
    def pending():
        last = out.rstrip(b"\n").rsplit(b"\n", 1)[-1]
        return SHOWN.match(last) is not None and not last.endswith(b"change=0")
    while not (out.count(ENTRY) >= 3 and pending()) and time.monotonic() < deadline:
        ready, _, _ = select.select([proc.stdout], [], [], 0.05)
        if ready:
            chunk = os.read(proc.stdout.fileno(), 65536)
            if not chunk:
                break
            out += chunk
    proc.send_signal(number)
    try:
        rest, err = proc.communicate(timeout=20)
    except subprocess.TimeoutExpired:
        proc.kill()
        return [f"{signal.Signals(number).name}: the app did not quit"]
    out += rest
    failures = []
    if proc.returncode != 0:
        failures.append(f"{signal.Signals(number).name}: exit code {proc.returncode}: {err.decode(errors='replace')}")
    lines = out.split(b"\n")
    entries = [line for line in lines if line.startswith(ENTRY)]
    saves = [i for i, line in enumerate(lines) if line.startswith(SAVED)]
    if not saves:
        return failures + [f"{signal.Signals(number).name}: no save"]
    last_entry = max(i for i, line in enumerate(lines) if line.startswith(ENTRY))
    if saves[-1] < last_entry:
        failures.append(f"{signal.Signals(number).name}: a change came after the last save")
    name = lines[saves[-1]][len(SAVED):].split(b'"')[0].decode()
    with open(os.path.join(user_data, "games", name), encoding="utf-8") as f:
        game = json.load(f)
    held = sum(len(p["life_history"]) for p in game["players"])
    if held != len(entries):
        failures.append(f"{signal.Signals(number).name}: the file holds {held} of {len(entries)} changes")
    # What the table showed: the first life of each player plus every step after it.
    shown = {}
    for line in lines:
        m = SHOWN.match(line)
        if m:
            player, life, change = (int(x) for x in m.groups())
            start, total = shown.get(player, (life, 0))
            shown[player] = (start, total + change)
    for p in game["players"]:
        start, total = shown.get(p["id"], (None, 0))
        saved = sum(e["life_change"] for e in p["life_history"])
        if start is None or saved != total or p["health"] != start + total:
            failures.append(f"{signal.Signals(number).name}: player {p['id']} was shown {start} + {total}, "
                            f"the file holds health {p['health']} and changes summing to {saved}")
    steps = sum(1 for line in lines if SHOWN.match(line) and not line.endswith(b"change=0"))
    print(f"{signal.Signals(number).name}: quit with {proc.returncode}, {held} of {len(entries)} changes saved, "
          f"{steps} steps shown")
    return failures


def main():
    app = sys.argv[1]
    failures = []
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        with tempfile.TemporaryDirectory() as user_data:
            failures += run_once(app, user_data, number)
    if failures:
        print("\n".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
