#!/usr/bin/python3
"""tirvane locator against Hamlib's own longlat2locator (Debian's python3-hamlib), on
random positions all over the globe, for 4, 6 and 8 characters. Positions within a
millionth of a degree of a square's edge are left out: there Hamlib's floating-point
arithmetic may fall either side, where tirvane decides exactly from the digits.

usage: locator_against_hamlib.py [RUNNER ...] TIRVANE
"""
import random
import subprocess
import sys

try:
    import Hamlib
except ImportError:
    print("skipped: no Hamlib for this Python (apt-get install python3-hamlib)")
    sys.exit(0)

RUNNER = sys.argv[1:]
EDGE = 1e-6
# The squares' sizes along each axis, in degrees: field, square, sub-square, extended square.
LATITUDE_STEPS = [10, 1, 1 / 24, 1 / 240]
LONGITUDE_STEPS = [20, 2, 1 / 12, 1 / 120]


def near_an_edge(value, offset, steps):
    return any(abs(((value + offset) / step) - round((value + offset) / step)) * step < EDGE for step in steps)


def hamlib(latitude, east, length):
    Hamlib.rig_set_debug(Hamlib.RIG_DEBUG_NONE)
    status, locator = Hamlib.longlat2locator(east, latitude, length // 2)
    return locator if status == 0 else None


def main():
    rng = random.Random(20270102)
    checked, problems = 0, []
    while checked < 600:
        latitude = round(rng.uniform(-89.999, 89.999), rng.choice([2, 4, 6]))
        east = round(rng.uniform(-179.999, 179.999), rng.choice([2, 4, 6]))
        if near_an_edge(latitude, 90, LATITUDE_STEPS) or near_an_edge(east, 180, LONGITUDE_STEPS):
            continue
        length = rng.choice([4, 6, 8])
        # tirvane's longitudes are west-positive; its texts are the decimals as typed.
        args = ["locator", "--length", str(length), "--", f"{latitude}", f"{-east}"]
        done = subprocess.run(RUNNER + args, capture_output=True, text=True, timeout=60)
        ours = done.stdout.strip()
        theirs = hamlib(latitude, east, length)
        if done.returncode != 0 or ours != theirs:
            problems.append(f"{latitude} N {east} E, {length}: tirvane {ours!r} (status {done.returncode}, "
                            f"{done.stderr.strip()!r}), Hamlib {theirs!r}")
        checked += 1
    for problem in problems[:20]:
        print("FAIL: " + problem)
    print(f"{checked - len(problems)} passed, {len(problems)} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
