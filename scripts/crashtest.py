"""Kills the game with SIGKILL at random moments of its tournaments, restarting it on the
same data folder each time, and checks what a kill leaves behind: the settings file passes
SQLite's integrity check, no counter or unlock ever goes back, every analytics line parses,
and the stored counters agree with the analytics events. scripts/crashtest runs it."""

import argparse
import json
import os
import random
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# Counters and unlocks that only ever rise; a per-level restart counter, and each "tried"
# weapon, are matched by prefix. Money and the switches may go either way.
RISING = {
    "gamesWon", "gamesLost", "startedGames", "playedGames", "playedRounds", "revive_count",
    "skippedMiniGameCount", "timesShootingTutorialPlayed", "timesRunningTutorialPlayed",
    "maxUnlockedClothIndex", "firstGamePlayed", "isFirstDieClaimed", "Kill", "Death", "Win",
    "Level",
}
RISING_PREFIXES = ("restart_", "isTried")
UNLOCK_ARRAYS = {"unlockedWeapons"}

# Stored counter -> the analytics events that count the same thing.
AGREEMENT = {
    "startedGames": ("game_start",),
    "gamesWon": ("game_complete",),
    "gamesLost": ("game_fail",),
    "playedGames": ("game_complete", "game_fail"),
    "playedRounds": ("level_complete", "level_fail"),
}
EVENT_FILES = ("analytics.jsonl", "social.jsonl", "attribution.jsonl")
WARM_UP_TOURNAMENTS = 3


class Failure(Exception):
    pass


def read_store(folder):
    """The settings as numbers (floats are kept as their bit pattern) and texts."""
    path = folder / "settings.db"
    if not path.exists():
        return {}
    db = sqlite3.connect(path)
    try:
        verdict = db.execute("PRAGMA integrity_check").fetchall()
        if verdict != [("ok",)]:
            raise Failure(f"integrity check: {verdict}")
        values = {}
        for key, kind, value in db.execute("SELECT key, kind, value FROM settings"):
            if kind == 1:
                value = struct.unpack("<f", struct.pack("<I", value & 0xFFFFFFFF))[0]
            values[key] = value
        return values
    except sqlite3.DatabaseError as error:
        raise Failure(f"the settings file cannot be read: {error}")
    finally:
        db.close()


def read_events(folder):
    """Event counts of analytics.jsonl; fails on any line, in any events file, that does not
    parse."""
    counts = {}
    for name in EVENT_FILES:
        path = folder / name
        if not path.exists():
            continue
        lines = path.read_bytes().split(b"\n")
        if lines[-1]:
            raise Failure(f"{name}: the last line is torn: {lines[-1][:120]!r}")
        for number, line in enumerate(lines[:-1], start=1):
            try:
                event = json.loads(line)
            except ValueError as error:
                raise Failure(f"{name}:{number} does not parse ({error}): {line[:120]!r}")
            if name == "analytics.jsonl":
                counts[event.get("event")] = counts.get(event.get("event"), 0) + 1
    return counts


def went_back(before, after):
    """The rising keys that fell (or vanished) from one check to the next."""
    fallen = []
    for key, old in before.items():
        rising = key in RISING or key.startswith(RISING_PREFIXES)
        if rising and isinstance(old, (int, float)):
            new = after.get(key)
            if not isinstance(new, (int, float)) or new < old:
                fallen.append(f"{key} {old} -> {new}")
        elif key in UNLOCK_ARRAYS:
            new = after.get(key, "")
            old_flags, new_flags = str(old).split(","), str(new).split(",")
            for slot, flag in enumerate(old_flags):
                if flag == "1" and (slot >= len(new_flags) or new_flags[slot] != "1"):
                    fallen.append(f"{key}[{slot}] unlocked -> locked")
    return fallen


def offsets(store, events):
    """Stored counter minus its events, for each agreement pair."""
    return {key: int(store.get(key, 0)) - sum(events.get(e, 0) for e in names)
            for key, names in AGREEMENT.items()}


def run_game(binary, folder, seed, tournaments, log):
    return subprocess.Popen(
        [str(binary), "--headless", "--tournaments", str(tournaments), "--seed", str(seed),
         "--data-dir", str(folder)], stdout=subprocess.DEVNULL, stderr=log)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary", type=Path)
    parser.add_argument("kills", type=int)
    parser.add_argument("--seed", type=int, default=28)
    args = parser.parse_args()
    draw = random.Random(args.seed)
    folder = Path(tempfile.mkdtemp(prefix="bp-crashtest-"))
    log = open(folder.parent / (folder.name + ".stderr"), "wb")
    print(f"crashtest: data folder {folder}, game errors in {log.name}")

    # Three whole tournaments first: kills fall anywhere within as long as those took, so a
    # run is cut during start-up, mid-round, at a tournament's end or in a later tournament.
    began = time.monotonic()
    if run_game(args.binary, folder, args.seed, WARM_UP_TOURNAMENTS, log).wait() != 0:
        raise SystemExit("crashtest: the game did not play its first tournaments")
    longest_wait = time.monotonic() - began
    store, events = read_store(folder), read_events(folder)
    last_offsets = offsets(store, events)
    print(f"crashtest: {WARM_UP_TOURNAMENTS} tournaments took {longest_wait:.1f} s, the range "
          f"of the kill moments; offsets after them {last_offsets}")

    problems, changes, mid_play = [], [], 0
    started = time.monotonic()
    for kill in range(1, args.kills + 1):
        rounds_before = events.get("level_start", 0)
        game = run_game(args.binary, folder, args.seed + kill, 1_000_000, log)
        time.sleep(draw.uniform(0.0, longest_wait))
        exited = game.poll()
        game.send_signal(signal.SIGKILL)
        game.wait()
        if exited is not None:
            problems.append(f"kill {kill}: the game had already exited ({exited})")
        try:
            new_store, events = read_store(folder), read_events(folder)
            problems += [f"kill {kill}: {fall}" for fall in went_back(store, new_store)]
            store = new_store
        except Failure as failure:
            problems.append(f"kill {kill}: {failure}")
            continue
        if events.get("level_start", 0) > rounds_before:
            mid_play += 1
        now = offsets(store, events)
        if now != last_offsets:
            changes.append(f"kill {kill}: {last_offsets} -> {now}")
            last_offsets = now
        if kill % 50 == 0:
            print(f"crashtest: {kill} kills, {time.monotonic() - started:.0f} s, "
                  f"{len(problems)} problems, {len(changes)} disagreements so far", flush=True)

    elapsed = time.monotonic() - started
    print(f"crashtest: {args.kills} kills ({mid_play} after a round had begun in that run) "
          f"in {elapsed:.0f} s; store: gamesWon {store.get('gamesWon', 0)}, "
          f"playedGames {store.get('playedGames', 0)}, playedRounds {store.get('playedRounds', 0)}")
    print(f"crashtest: {len(changes)} kills changed how far the store and analytics.jsonl "
          f"stand apart (stored counter minus its events); final {last_offsets}")
    for change in changes:
        print(f"  {change}")
    print(f"crashtest: {len(problems)} problems (integrity, a counter or unlock going back, "
          f"an analytics line that does not parse, a game that exited by itself)")
    for problem in problems:
        print(f"  {problem}")
    if problems or changes:
        print(f"crashtest: the data folder is kept: {folder}")
        return 1
    subprocess.run(["rm", "-rf", str(folder)], check=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
