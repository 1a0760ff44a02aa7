#!/usr/bin/python3
"""Makes grid/core/land_outlines.inc, the land the great-circle map fills, from Natural
Earth's 1:110m land (public domain) as the npm package world-atlas 2.0.2 (ISC) carries it
in land-110m.json, a TopoJSON topology. Each ring of each polygon becomes its count of
points and then its points, {longitude, latitude} east- and north-positive, in hundredths
of a degree, a hole's count negative: what the map draws, and all a build needs (no
network).

usage: npm pack world-atlas@2.0.2 && tar xzf world-atlas-2.0.2.tgz
       tools/make_land_outlines.py package/land-110m.json > grid/core/land_outlines.inc
"""
import json
import sys


def rings_of(topology):
    scale, translate = topology["transform"]["scale"], topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:  # quantized, each position a step from the one before
        x = y = 0
        points = []
        for dx, dy in arc:
            x, y = x + dx, y + dy
            points.append((x * scale[0] + translate[0], y * scale[1] + translate[1]))
        arcs.append(points)
    for geometry in topology["objects"]["land"]["geometries"]:
        polygons = geometry["arcs"] if geometry["type"] == "MultiPolygon" else [geometry["arcs"]]
        for polygon in polygons:
            for number, ring in enumerate(polygon):
                points = []
                for index in ring:  # ~index: the arc taken backwards
                    arc = arcs[index] if index >= 0 else arcs[~index][::-1]
                    points.extend(arc if not points else arc[1:])
                yield number > 0, points  # after a polygon's outline, its holes


def main():
    with open(sys.argv[1]) as f:
        topology = json.load(f)
    print("// Land for the great-circle map: Natural Earth's 1:110m land (public domain), by way of the")
    print("// npm package world-atlas 2.0.2 (ISC licence, copyright 2013-2019 Michael Bostock), its")
    print("// land-110m.json, made by tools/make_land_outlines.py (run it again to make this again).")
    print("// Each ring: its number of points (negative for a hole in the polygon before it: a lake),")
    print("// then each point as longitude, latitude in hundredths of a degree, east- and")
    print("// north-positive; a count of 0 ends the list. Outlines run clockwise round the land.")
    rings = total = 0
    for hole, points in rings_of(topology):
        hundredths = [(round(lon * 100), round(lat * 100)) for lon, lat in points]
        # Repeated points after rounding say nothing more.
        kept = [p for i, p in enumerate(hundredths) if i == 0 or p != hundredths[i - 1]]
        print(f"{-len(kept) if hole else len(kept)},")
        for at in range(0, len(kept), 8):
            print(" ".join(f"{lon},{lat}," for lon, lat in kept[at:at + 8]))
        rings += 1
        total += len(kept)
    print("0,")
    print(f"// {rings} rings, {total} points", file=sys.stderr)


if __name__ == "__main__":
    main()
