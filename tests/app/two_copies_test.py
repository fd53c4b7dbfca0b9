#!/usr/bin/env python3
"""Two copies of the app, as real processes.

1. A second launch on the same user data directory brings the running copy forward and ends,
   and no second copy plays; once the first copy is killed (its lock left behind), a new start
   is not blocked.
2. Two copies whose games share one directory (two data directories, one games folder), each in
   a new game of the same title started in the same minute, quit at the same moment: each game
   keeps a file of its own with its own changes.

usage: two_copies_test.py TABLESIDE
"""
import json
import os
import select
import signal
import subprocess
import sys
import tempfile
import time

ENV = dict(os.environ, QT_QPA_PLATFORM="offscreen", TABLESIDE_REPORT_FIRST_FRAME="1")


def start(app, user_data, *args, env=None):
    return subprocess.Popen([app, "--user-data", user_data, *args], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, env=env or ENV)


def wait_for(proc, needle, timeout=20):
    """Reads the process's output until needle shows up; returns everything read."""
    out = b""
    deadline = time.monotonic() + timeout
    while needle not in out and time.monotonic() < deadline:
        ready, _, _ = select.select([proc.stdout], [], [], 0.2)
        if ready:
            chunk = os.read(proc.stdout.fileno(), 65536)
            if not chunk:
                break
            out += chunk
    return out


def second_launch(app, failures):
    with tempfile.TemporaryDirectory() as user_data:
        first = start(app, user_data)
        if b"first frame" not in wait_for(first, b"first frame"):
            first.kill()
            return failures.append("the first copy drew no frame")
        second = start(app, user_data, "--new-game", "players=2,mode=standard")
        try:
            out, err = second.communicate(timeout=20)
        except subprocess.TimeoutExpired:
            second.kill()
            first.kill()
            return failures.append("the second launch did not end: two copies run on one directory")
        if second.returncode != 0 or b"already running" not in out or b"first frame" in out:
            failures.append(f"second launch: exit {second.returncode}, out {out!r}, err {err!r}")
        if b"window is brought forward" not in wait_for(first, b"window is brought forward", 10):
            failures.append("the running copy was not asked to come forward")
        if first.poll() is not None:
            failures.append("the running copy ended")
        # Killed, the copy leaves its lock file: the next start takes over.
        first.send_signal(signal.SIGKILL)
        first.communicate()
        if not os.path.exists(os.path.join(user_data, "tableside.lock")):
            failures.append("no lock file was left to test a stale lock with")
        third = subprocess.run([app, "--user-data", user_data, "--self-test"], env=ENV, capture_output=True,
                               timeout=30)
        if third.returncode != 0:
            failures.append(f"a start after a killed copy failed: {third.returncode} {third.stderr!r}")


def shared_games_directory(app, failures, rounds=5):
    for round_ in range(rounds):
        with tempfile.TemporaryDirectory() as root:
            one, two = os.path.join(root, "one"), os.path.join(root, "two")
            os.makedirs(os.path.join(one, "games"))
            os.makedirs(two)
            os.symlink(os.path.join(one, "games"), os.path.join(two, "games"))
            # Not within a minute's turn, so that both pick the same name.
            while time.localtime().tm_sec > 50:
                time.sleep(1)
            procs = [start(app, d, "--new-game", "players=2,mode=standard") for d in (one, two)]
            outs = [wait_for(p, b"first frame") for p in procs]
            for p in procs:
                p.send_signal(signal.SIGTERM)
            saved = []
            for p, out in zip(procs, outs):
                rest, err = p.communicate(timeout=20)
                out += rest
                names = [line[len(b'Saved game "'):-2].decode() for line in out.split(b"\n")
                         if line.startswith(b'Saved game "')]
                if p.returncode != 0 or not names:
                    failures.append(f"round {round_}: exit {p.returncode}, no save: {err!r}")
                saved += names[-1:]
            files = sorted(n for n in os.listdir(os.path.join(one, "games")) if n.endswith(".json"))
            if len(set(saved)) != 2 or sorted(set(saved)) != files:
                failures.append(f"round {round_}: the two games saved as {saved}, the folder holds {files}")
            for name in files:
                with open(os.path.join(one, "games", name), encoding="utf-8") as f:
                    json.load(f)


def main():
    app = sys.argv[1]
    failures = []
    second_launch(app, failures)
    shared_games_directory(app, failures)
    if failures:
        print("\n".join(failures))
        return 1
    print("each copy kept its own game; a second launch handed over")
    return 0


if __name__ == "__main__":
    sys.exit(main())
