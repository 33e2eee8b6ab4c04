"""Lets the sanitizer build play many tournaments in one process, sampling its resident
memory, and fails on any sanitizer report or on memory that keeps growing. scripts/soak
runs it.

The growth is measured after the first 100 tournaments (the glyph atlas, the caches and the
allocator's pools fill during those), as the least-squares
slope of every later sample: a sample swings by several MiB with what the scene holds when it
is taken, which the slope averages out where two samples, or two hundreds' medians, would
not."""

import argparse
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# Growth allowed per 100 tournaments after the warm-up: 256 KiB, 2.6 KB a tournament. A
# session of a few hundred tournaments then costs well under a megabyte; anything steadier
# is a leak (the null audio backend's 7 KB a tournament is 700 KB per hundred).
BOUND_KIB_PER_100 = 256
WARM_UP = 100
# A tournament takes about 2 s under the sanitizers; a round that never ends (a runner
# stuck for ever) shows as none ending for this long, and the game is stopped.
STALL_SECONDS = 180
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "SUMMARY: UndefinedBehaviorSanitizer", "WARNING: AddressSanitizer")


def resident_kib(pid):
    try:
        for line in Path(f"/proc/{pid}/status").read_text().splitlines():
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    except OSError:
        pass
    return None


def tournaments_ended(output):
    try:
        return sum(1 for line in output.read_text().splitlines() if line.startswith("tournament "))
    except OSError:
        return 0


def play(binary, tournaments, seed, folder):
    """Resident memory (KiB) sampled at the end of each tournament, by tournament number."""
    output, errors = folder / "stdout.txt", folder / "stderr.txt"
    with open(output, "wb") as out, open(errors, "wb") as err:
        game = subprocess.Popen(
            [str(binary), "--headless", "--tournaments", str(tournaments), "--seed", str(seed),
             "--data-dir", str(folder / "data")], stdout=out, stderr=err)
        samples, ended, stalled = {}, 0, False
        started = last_end = time.monotonic()
        while game.poll() is None:
            time.sleep(0.2)
            now = tournaments_ended(output)
            rss = resident_kib(game.pid)
            if now > ended and rss is not None:
                for number in range(ended + 1, now + 1):
                    samples[number] = rss
                ended, last_end = now, time.monotonic()
                if ended % 100 == 0 or ended == tournaments:
                    print(f"soak: {ended} tournaments, {rss / 1024:.1f} MiB resident, "
                          f"{time.monotonic() - started:.0f} s", flush=True)
            elif time.monotonic() - last_end > STALL_SECONDS:
                stalled = True
                game.kill()
                game.wait()
                break
    return game.returncode, samples, errors.read_text(errors="replace"), output, stalled


def growth_per_100(samples, tournaments):
    """KiB per 100 tournaments, the least-squares slope of the samples after the warm-up; None
    when fewer than 100 samples follow it."""
    points = [(t, rss) for t, rss in samples.items() if t > WARM_UP]
    if len(points) < 100:
        return None
    mean_t = statistics.fmean(t for t, _ in points)
    mean_rss = statistics.fmean(rss for _, rss in points)
    spread = sum((t - mean_t) ** 2 for t, _ in points)
    slope = sum((t - mean_t) * (rss - mean_rss) for t, rss in points) / spread
    return slope * 100


def medians_per_hundred(samples, tournaments):
    return [statistics.median(samples[t] for t in range(start, start + 100) if t in samples)
            for start in range(1, tournaments + 1, 100)
            if any(t in samples for t in range(start, start + 100))]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary", type=Path)
    parser.add_argument("tournaments", type=int)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--samples", type=Path, help="where to write every sample (TSV)")
    args = parser.parse_args()
    folder = Path(tempfile.mkdtemp(prefix="bp-soak-"))
    print(f"soak: {args.tournaments} tournaments, seed {args.seed}, in {folder}")
    code, samples, errors, output, stalled = play(args.binary, args.tournaments, args.seed,
                                                  folder)
    failures = []
    if stalled:
        failures.append(f"no tournament ended for {STALL_SECONDS} s after tournament "
                        f"{tournaments_ended(output)}: a round never ends (see {output})")
    reports = [line for line in errors.splitlines() if any(m in line for m in SANITIZER_MARKS)]
    if reports:
        failures.append(f"{len(reports)} sanitizer report lines, first: {reports[0]}")
    if code != 0 and not stalled:
        failures.append(f"the game exited with {code}")
    played = tournaments_ended(output)
    if played != args.tournaments:
        failures.append(f"{played} of {args.tournaments} tournaments were played")
    for mark in (WARM_UP, args.tournaments):
        if mark in samples:
            print(f"soak: resident memory at tournament {mark}: {samples[mark] / 1024:.1f} MiB")
    print("soak: median resident memory of each hundred (MiB): " +
          " ".join(f"{m / 1024:.1f}" for m in medians_per_hundred(samples, args.tournaments)))
    if args.samples:
        args.samples.parent.mkdir(parents=True, exist_ok=True)
        args.samples.write_text("tournament\tresident_kib\n" +
                                "".join(f"{t}\t{rss}\n" for t, rss in sorted(samples.items())))
        print(f"soak: every sample in {args.samples}")
    growth = growth_per_100(samples, args.tournaments)
    if growth is None:
        print(f"soak: too few tournaments after the first {WARM_UP} to measure growth")
    else:
        print(f"soak: growth {growth:.0f} KiB per 100 tournaments after the first {WARM_UP} "
              f"(bound {BOUND_KIB_PER_100})")
        if growth > BOUND_KIB_PER_100:
            failures.append(f"memory grows {growth:.0f} KiB per 100 tournaments, over the "
                            f"bound of {BOUND_KIB_PER_100}")
    for failure in failures:
        print(f"soak: FAILED: {failure}")
    if failures:
        print(f"soak: the game's output and data are kept in {folder}")
        return 1
    subprocess.run(["rm", "-rf", str(folder)], check=False)
    print("soak: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
