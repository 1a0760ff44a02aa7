#!/usr/bin/python3
"""tirvane's pictures read by a real SVG renderer, librsvg's rsvg-convert: the table's day
and night and the grid's great-circle map, each rendered at its own size and at 600 pixels
wide without a complaint, to a PNG of the size asked for.

usage: svg_against_rsvg.py [RUNNER ...] TIRVANE
"""
import os
import shutil
import struct
import subprocess
import sys

RUNNER = sys.argv[1:]
PICTURES = [
    ("the day-and-night picture of the defaults", ["table", "--month", "2", "--day", "15", "--year", "2002",
                                                   "--format", "svg"]),
    ("the day-and-night picture of a grey-line pair", ["table", "--grid-a", "JO01UB", "--grid-b", "RF80",
                                                       "--month", "3", "--day", "1", "--year", "2027", "--format", "svg"]),
    ("the great-circle map of the defaults", ["grid", "--format", "svg", "--time", "2027-01-02T22:14Z"]),
    ("a map whose centre's antipode is on land", ["grid", "RF80", "IN80", "--format", "svg"]),
    ("a map centred near a pole", ["grid", "JR90", "EM13", "--format", "svg"]),
]


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", data[16:24])


def main():
    if not shutil.which("rsvg-convert"):
        print("skipped: no rsvg-convert (apt-get install librsvg2-bin)")
        return 0
    problems = []
    for why, args in PICTURES:
        done = subprocess.run(RUNNER + args, capture_output=True, env={**os.environ, "TIRVANE_NOW": "2027-01-02T22:14Z"},
                              timeout=60)
        if done.returncode != 0:
            problems.append(f"{why}: tirvane status {done.returncode}: {done.stderr.decode()}")
            continue
        for width in (None, 600):
            command = ["rsvg-convert"] + (["--width", str(width), "--keep-aspect-ratio"] if width else [])
            rendered = subprocess.run(command, input=done.stdout, capture_output=True, timeout=60)
            size = png_size(rendered.stdout)
            if rendered.returncode != 0 or rendered.stderr or not size:
                problems.append(f"{why}: rsvg-convert {command[1:]}: status {rendered.returncode}, "
                                f"{rendered.stderr.decode().strip()}")
            elif width and size[0] != width:
                problems.append(f"{why}: rendered {size[0]} pixels wide, not {width}")
    for problem in problems:
        print("FAIL: " + problem)
    print(f"{len(PICTURES)} pictures rendered, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
