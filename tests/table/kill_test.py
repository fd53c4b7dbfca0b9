#!/usr/bin/env python3
"""Plays games by injected taps, kills the app with SIGKILL at random moments (many right as a
change is committed, while its save runs) and checks after every run that the game's file
parses and holds exactly what it held before the run plus the changes committed in it, at least
up to the last save that finished.

Runs start new games or reopen saved ones; one saved game starts above 16 KB, so that kills land
while a large file is overwritten. Where a tiny file system can be mounted (root), some runs play
on a full disk: every save must fail with its error line and leave the file as it was.

usage: kill_test.py TABLESIDE [RUNS] [SEED]
"""
import json
import os
import random
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ENTRY = re.compile(r"^\[autoplay\] entry player=(-?\d+) change=(-?\d+) commander=(-?\d+)")
SAVED = re.compile(r'^Saved game "(.+)"\.$')
# What a finished save holds: the game's committed changes (every player's) when it began.
HELD = re.compile(r"^\[autoplay\] saved entries=(\d+)")
SETUPS = ["players=2,mode=standard", "players=4,mode=commander,layout=Sides",
          "players=6,mode=commander,order=random,layout=AroundTheTable",
          "players=3,mode=commander,order=keep,layout=EndAndSides", "players=5,mode=standard"]


def parse_lines(data, entries, state):
    for raw in data.split(b"\n"):
        line = raw.decode("utf-8", "replace")
        m = ENTRY.match(line)
        if m:
            entries.append(tuple(int(x) for x in m.groups()))
            continue
        m = SAVED.match(line)
        if m:
            state["file"] = m.group(1)
            continue
        # A save is written off the UI thread and may finish after later commits were logged:
        # it holds what it says, not every change logged before it finished.
        m = HELD.match(line)
        if m:
            state["saved_total"] = int(m.group(1))


def play_once(app, user_data, seed, rng, args, reopen=None):
    env = dict(os.environ, TABLESIDE_AUTOPLAY=str(seed), QT_QPA_PLATFORM="offscreen")
    if reopen:
        env["TABLESIDE_AUTOPLAY_REOPEN"] = reopen
    proc = subprocess.Popen([app, "--user-data", user_data] + args,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, bufsize=0)
    entries = []   # (player, change, commander) in commit order
    state = {"saved_total": None, "file": reopen}
    deadline = time.monotonic() + rng.uniform(2.0, 4.0)
    # Most runs are killed right after a commit, while its save is being written.
    kill_after = rng.randint(2, 12) if rng.random() < 0.7 else None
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
            before = len(entries)
            parse_lines(raw, entries, state)
            if kill_after is not None and len(entries) > before and len(entries) >= kill_after:
                time.sleep(rng.uniform(0, 0.003))
                proc.send_signal(signal.SIGKILL)
                killed = True
                break
    if not killed:
        proc.send_signal(signal.SIGKILL)
    proc.wait()
    # Lines that were already written before the kill still count.
    parse_lines(buffer + (proc.stdout.read() or b""), entries, state)
    err = proc.stderr.read().decode("utf-8", "replace")
    return entries, state["saved_total"], state["file"], err


def read_game(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def history_of(game):
    return {p["id"]: [(e["life_change"], e["commander_id"]) for e in p["life_history"]] for p in game["players"]}


def big_game(entries_per_player=60):
    """A four-player game whose file is well above 16 KB."""
    players = []
    for i in range(4):
        history = [{"commander_id": -1, "comment": "", "life_change": -1 - (k % 3), "timestamp": k}
                   for k in range(entries_per_player)]
        players.append({"commander_damage": [], "commander_ids": [], "health": 20 - sum(-e["life_change"] for e in history),
                        "id": i, "life_history": history, "player_color": i, "player_name": f"Player {i + 1}"})
    return {"game_duration": 600, "game_mode": 1, "game_name": "Long game",
            "game_start_time": {"year": 2025, "month": 11, "day": 2, "hour": 19, "minute": 30, "second": 0},
            "player_order": 0, "players": players, "players_count": 4, "seat_layout": "Sides", "winner": -1}


class TinyDisk:
    """A small tmpfs for the full-disk runs; None where it cannot be mounted."""

    @staticmethod
    def mount(size="8m"):
        if os.geteuid() != 0 or not shutil.which("mount"):
            return None
        path = tempfile.mkdtemp(prefix="kill_test_disk_")
        if subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", path],
                          capture_output=True).returncode != 0:
            os.rmdir(path)
            return None
        disk = TinyDisk()
        disk.path = path
        return disk

    def fill(self):
        with open(os.path.join(self.path, ".filler"), "ab", buffering=0) as f:
            block = b"f" * 65536
            while block:
                try:
                    f.write(block)
                except OSError:
                    block = block[:len(block) // 2]

    def free(self):
        try:
            os.remove(os.path.join(self.path, ".filler"))
        except FileNotFoundError:
            pass

    def unmount(self):
        subprocess.run(["umount", "-l", self.path], capture_output=True)
        os.rmdir(self.path)


def check_run(label, games_dir, entries, saved_upto, file_name, base, full_disk, err, failures):
    """The file holds base + a prefix of this run's entries, at least up to the last save."""
    if full_disk:
        if saved_upto is not None:
            failures.append(f"{label}: a save reported success on a full disk")
        if entries and "Couldn't save game" not in err:
            failures.append(f"{label}: a failed save printed no error line:\n{err}")
    elif "Couldn't save" in err:
        failures.append(f"{label}: error output:\n{err}")
    if "ASSERT" in err:
        failures.append(f"{label}: error output:\n{err}")
    if file_name is None:
        return None
    path = os.path.join(games_dir, file_name)
    if not os.path.exists(path):
        if saved_upto is not None or base:
            failures.append(f"{label}: {file_name} is missing")
        return None
    try:
        game = read_game(path)
    except Exception as e:  # noqa: BLE001
        failures.append(f"{label}: {file_name} does not parse: {e}")
        return None
    history = history_of(game)
    for player in sorted(history):
        old = base.get(player, [])
        got = history[player]
        logged = [(c, k) for p, c, k in entries if p == player]
        must = [(c, k) for p, c, k in entries[:saved_upto or 0] if p == player]
        if got[:len(old)] != old:
            failures.append(f"{label} player {player}: the file lost changes of earlier runs")
            continue
        new = got[len(old):]
        if new[:len(must)] != must:
            failures.append(f"{label} player {player}: file lacks committed changes: {new} vs {must}")
        if new != logged[:len(new)]:
            failures.append(f"{label} player {player}: file holds changes never committed: {new} vs {logged}")
        if full_disk and new:
            failures.append(f"{label} player {player}: a full disk changed the file")
    return history


def main():
    app = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else random.randrange(1 << 30)
    rng = random.Random(seed)
    print(f"kill test: {runs} runs, seed {seed}")
    failures = []
    disk = TinyDisk.mount()
    if disk is None:
        print("no tmpfs could be mounted (not root?): the full-disk runs are skipped")
    user_data = disk.path if disk else tempfile.mkdtemp(prefix="kill_test_")
    try:
        games_dir = os.path.join(user_data, "games")
        os.makedirs(games_dir, exist_ok=True)
        with open(os.path.join(games_dir, "game_02-11-2025_19-30_Longgame.json"), "w", encoding="utf-8") as f:
            json.dump(big_game(), f, indent="\t", sort_keys=True)
        known = ["game_02-11-2025_19-30_Longgame.json"]
        big_overwrites = 0
        for run in range(runs):
            # Reopened games are often the large one: kills then land while a big file is replaced.
            reopen = (known[0] if rng.random() < 0.5 else rng.choice(known)) if rng.random() < 0.6 else None
            # Full disk in some runs, on a game that is already there.
            full_disk = disk is not None and reopen is not None and run % 4 == 3
            base = {}
            size = 0
            if reopen:
                path = os.path.join(games_dir, reopen)
                base = history_of(read_game(path))
                size = os.path.getsize(path)
            args = [] if reopen else ["--new-game", rng.choice(SETUPS)]
            if full_disk:
                # What a killed save left behind is removed by the app as it starts, which
                # would free room on the disk: take it away first, so the disk stays full.
                for name in os.listdir(games_dir):
                    if name.startswith(".tableside-write-") and name.endswith(".partial"):
                        os.remove(os.path.join(games_dir, name))
                disk.fill()
            entries, saved_total, file_name, err = play_once(app, user_data, rng.randrange(1 << 30), rng, args, reopen)
            # The last finished save's changes, less those the file held before this run.
            saved_upto = None if saved_total is None else max(0, saved_total - sum(len(h) for h in base.values()))
            if full_disk:
                disk.free()
            label = f"run {run}"
            check_run(label, games_dir, entries, saved_upto, file_name, base, full_disk, err, failures)
            if reopen and size > 16 * 1024 and saved_upto is not None:
                big_overwrites += 1
            if file_name and file_name not in known and os.path.exists(os.path.join(games_dir, file_name)):
                known.append(file_name)
            what = f"reopened {reopen} ({size} bytes)" if reopen else " ".join(args)
            print(f"{label}: {what}{', full disk' if full_disk else ''}: {len(entries)} committed, "
                  f"last save held {saved_upto}")
        print(f"{big_overwrites} runs overwrote a file above 16 KB")

        # The app still starts over everything that was left, and clears what a save killed
        # mid-write left behind.
        check = subprocess.run([app, "--user-data", user_data, "--self-test"],
                               env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), capture_output=True, timeout=60)
        if check.returncode != 0:
            failures.append(f"restart failed: {check.returncode} {check.stderr.decode()}")
        for name in sorted(os.listdir(games_dir)):
            if not name.endswith(".json"):
                failures.append(f"stray file left in the games directory: {name}")
                continue
            try:
                read_game(os.path.join(games_dir, name))
            except Exception as e:  # noqa: BLE001
                failures.append(f"{name} does not parse: {e}")
        print(f"{len(os.listdir(games_dir))} files checked")
    finally:
        if disk:
            disk.unmount()
        else:
            shutil.rmtree(user_data, ignore_errors=True)

    if failures:
        print("\n".join(failures))
        return 1
    print("all committed changes were in their files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
