#!/usr/bin/env python3
"""Plays games by injected taps, kills the app with SIGKILL at random moments (some right as a
change is committed, while its save runs), restarts it over the same user data and checks that
every saved game parses and holds every change that was committed before its last save.

usage: kill_test.py TABLESIDE [RUNS] [SEED]
"""
import json
import os
import random
import re
import select
import signal
import subprocess
import sys
import tempfile
import time

ENTRY = re.compile(r"^\[autoplay\] entry player=(-?\d+) change=(-?\d+) commander=(-?\d+)")
SAVED = re.compile(r'^Saved game "(.+)"\.$')


def play_once(app, user_data, seed, rng, layout_args):
    env = dict(os.environ, TABLESIDE_AUTOPLAY=str(seed), QT_QPA_PLATFORM="offscreen")
    proc = subprocess.Popen([app, "--user-data", user_data, "--new-game", layout_args],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, bufsize=0)
    entries = []        # (player, change, commander) in commit order
    saved_upto = None   # number of entries the last finished save holds at least
    file_name = None
    deadline = time.monotonic() + rng.uniform(1.5, 5.0)
    # Now and then kill right after a commit, while its save is being written.
    kill_on_commit = rng.random() < 0.5
    buffer = b""
    killed = False
    while not killed:
        timeout = deadline - time.monotonic()
        if timeout <= 0:
            break
        ready, _, _ = select.select([proc.stdout], [], [], timeout)
        if not ready:
            continue
        chunk = os.read(proc.stdout.fileno(), 65536)
        if not chunk:
            break
        buffer += chunk
        *lines, buffer = buffer.split(b"\n")
        for raw in lines:
            line = raw.decode("utf-8", "replace")
            m = ENTRY.match(line)
            if m:
                entries.append(tuple(int(x) for x in m.groups()))
                if kill_on_commit and len(entries) >= 2 and rng.random() < 0.5:
                    time.sleep(rng.uniform(0, 0.002))
                    proc.send_signal(signal.SIGKILL)
                    killed = True
                    break
                continue
            m = SAVED.match(line)
            if m:
                saved_upto = len(entries)
                file_name = m.group(1)
    if not killed:
        proc.send_signal(signal.SIGKILL)
    proc.wait()
    # Lines that were already written before the kill still count.
    rest = buffer + (proc.stdout.read() or b"")
    for raw in rest.split(b"\n"):
        line = raw.decode("utf-8", "replace")
        m = ENTRY.match(line)
        if m:
            entries.append(tuple(int(x) for x in m.groups()))
        m = SAVED.match(line)
        if m:
            saved_upto = len(entries)
            file_name = m.group(1)
    err = proc.stderr.read().decode("utf-8", "replace")
    return entries, saved_upto, file_name, err


def history_of(game):
    out = {}
    for player in game["players"]:
        out[player["id"]] = [(e["life_change"], e["commander_id"]) for e in player["life_history"]]
    return out


def main():
    app = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else random.randrange(1 << 30)
    rng = random.Random(seed)
    print(f"kill test: {runs} runs, seed {seed}")
    games_to_check = []
    failures = []
    with tempfile.TemporaryDirectory() as user_data:
        games_dir = os.path.join(user_data, "games")
        setups = ["players=2,mode=standard", "players=4,mode=commander,layout=Sides",
                  "players=6,mode=commander,order=random,layout=AroundTheTable",
                  "players=3,mode=commander,order=keep,layout=EndAndSides", "players=5,mode=standard"]
        for run in range(runs):
            setup = rng.choice(setups)
            entries, saved_upto, file_name, err = play_once(app, user_data, rng.randrange(1 << 30), rng, setup)
            if "ASSERT" in err or "Couldn't save" in err:
                failures.append(f"run {run}: error output:\n{err}")
            print(f"run {run}: {setup}: {len(entries)} committed, last save held {saved_upto}, file {file_name}")
            games_to_check.append((run, entries, saved_upto, file_name))

        # The app still starts over everything that was left, and clears what a save killed
        # mid-write left behind.
        check = subprocess.run([app, "--user-data", user_data, "--self-test"],
                               env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), capture_output=True, timeout=60)
        if check.returncode != 0:
            failures.append(f"restart failed: {check.returncode} {check.stderr.decode()}")

        # Every file in the games directory must be a whole game.
        names = sorted(os.listdir(games_dir)) if os.path.isdir(games_dir) else []
        parsed = {}
        for name in names:
            path = os.path.join(games_dir, name)
            try:
                with open(path, encoding="utf-8") as f:
                    parsed[name] = json.load(f)
            except Exception as e:  # noqa: BLE001
                failures.append(f"{name} does not parse: {e}")
            if not name.endswith(".json"):
                failures.append(f"stray file left in the games directory: {name}")

        for run, entries, saved_upto, file_name in games_to_check:
            if saved_upto is None:
                continue
            if file_name not in parsed:
                failures.append(f"run {run}: {file_name} was saved but is missing or broken")
                continue
            history = history_of(parsed[file_name])
            for player in sorted(history):
                logged = [(c, k) for p, c, k in entries if p == player]
                must = [(c, k) for p, c, k in entries[:saved_upto] if p == player]
                got = history[player]
                if got[:len(must)] != must:
                    failures.append(f"run {run} player {player}: file lacks committed changes: {got} vs {must}")
                if got != logged[:len(got)]:
                    failures.append(f"run {run} player {player}: file holds changes never committed: {got} vs {logged}")

        print(f"{len(parsed)} files checked")

    if failures:
        print("\n".join(failures))
        return 1
    print("all committed changes were in their files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
