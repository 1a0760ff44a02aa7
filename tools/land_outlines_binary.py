#!/usr/bin/env python3
"""Writes the map's land (grid/core/land_outlines.inc) as the web page fetches it when its
map is first shown: the same list of numbers, each as a little-endian 16-bit integer.

  land_outlines_binary.py LAND_OUTLINES_INC OUTPUT
"""
import re
import struct
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    with open(sys.argv[1], encoding="utf-8") as source:
        text = "\n".join(line for line in source if not line.lstrip().startswith("//"))
    numbers = [int(n) for n in re.findall(r"-?\d+", text)]
    if not numbers or numbers[-1] != 0:
        sys.exit(f"{sys.argv[1]}: the list does not end with 0")
    with open(sys.argv[2], "wb") as out:
        out.write(struct.pack(f"<{len(numbers)}h", *numbers))


if __name__ == "__main__":
    main()
