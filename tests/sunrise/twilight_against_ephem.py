#!/usr/bin/python3
"""Almanor's sunrise, sunset and civil twilight against an independent ephemeris, PyEphem
(Debian's python3-ephem), for ten stations from the equator to beyond the polar circle on
every day of a year: tirvane's table, a run of 32 days from the first of each month, with
--twilight. Each of tirvane's times is set against the ephemeris's event of the same kind
nearest to it (the table gives each time of day in 0 to 24 h UTC, as the window does), the
sunrise and sunset of the sun's upper limb at 34' below the horizon, the twilight of its
centre at 6 degrees below. Prints each station's mean and largest deviation in minutes, for
sunrise and sunset and for twilight, as a table; fails where, within 60 degrees of the
equator, twilight strays further than the table's own times do (by more than 5 minutes),
or, within 45 degrees, anything strays more than BOUND minutes.

usage: twilight_against_ephem.py [RUNNER ...] TIRVANE
"""
import datetime
import json
import subprocess
import sys

try:
    import ephem
except ImportError:
    print("skipped: no PyEphem for this Python (apt-get install python3-ephem)")
    sys.exit(0)

RUNNER = sys.argv[1:]
YEAR = 2027
BOUND = 12  # minutes, within 45 degrees of the equator
# (name, latitude north-positive, longitude WEST-positive)
STATIONS = [
    ("equator, Greenwich meridian", 0, 0),
    ("Quito", -0.18, 78.47),
    ("Almanor's station A", 33.01, 96.892),
    ("Sydney", -33.87, -151.21),
    ("Almanor's station B", -43.83, 176.5),
    ("London", 51.5, 0.13),
    ("60 north", 60, -25),
    ("60 south", -60, 60),
    ("Reykjavik", 64.15, 21.94),
    ("Tromso, beyond the polar circle", 69.65, -18.96),
]


def table(latitude, west, month):
    args = ["table", "--twilight", "--format", "json", "--lat-a", str(latitude), "--lon-a", str(west),
            "--lat-b", "0", "--lon-b", "0", "--month", str(month), "--day", "1", "--year", str(YEAR)]
    done = subprocess.run(RUNNER + args, capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise SystemExit(f"tirvane {' '.join(args)}: status {done.returncode}: {done.stderr}")
    return json.loads(done.stdout)


def moment(year, month, day, hhmm):
    """The UTC moment of an HHMM on a date (2400 is the next midnight)."""
    minutes = int(hhmm[:-2]) * 60 + int(hhmm[-2:])
    return datetime.datetime(year, month, day) + datetime.timedelta(minutes=minutes)


def deviation(place, when, kind):
    """Minutes from tirvane's time to the ephemeris's nearest event of the kind: rising or
    setting. None where the ephemeris has no such event within a day."""
    observer, use_center = place
    observer.date = ephem.Date(when)
    sun = ephem.Sun()
    found = []
    for search in (observer.previous_rising, observer.next_rising) if kind == "rise" else \
            (observer.previous_setting, observer.next_setting):
        try:
            found.append(search(sun, use_center=use_center).datetime())
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            pass
    if not found:
        return None
    nearest = min(found, key=lambda t: abs((t - when).total_seconds()))
    minutes = (when - nearest).total_seconds() / 60
    return minutes if abs(minutes) < 12 * 60 else None


def observer_for(latitude, west, horizon, use_center):
    observer = ephem.Observer()
    observer.lat, observer.lon = str(latitude), str(-west)
    observer.elevation, observer.pressure = 0, 0  # the horizon given is the whole of it
    observer.horizon = horizon
    return observer, use_center


def summary(values):
    return sum(values) / len(values), max(values)


def main():
    # Each station's deviations in minutes, by what they are of: "sun" (sunrise and sunset,
    # the table's own times) and "twilight" (dawn and dusk).
    found = {name: {"sun": [], "twilight": []} for name, *_ in STATIONS}
    for name, latitude, west in STATIONS:
        sun = observer_for(latitude, west, "-0:34", False)
        civil = observer_for(latitude, west, "-6", True)
        for month in range(1, 13):
            for row in table(latitude, west, month):
                row_month, row_day = map(int, row["date"].split("/"))
                year = YEAR + (1 if row_month < month else 0)
                for key, kind, place, what in [("station_a_sunrise", "rise", sun, "sun"),
                                               ("station_a_sunset", "set", sun, "sun"),
                                               ("station_a_dawn", "rise", civil, "twilight"),
                                               ("station_a_dusk", "set", civil, "twilight")]:
                    if not row[key][-1].isdigit():
                        continue  # no darkness: no dawn nor dusk to compare
                    d = deviation(place, moment(year, row_month, row_day, row[key]), kind)
                    if d is not None:
                        found[name][what].append(abs(d))
    problems = []
    print("| station | latitude | sunrise and sunset: mean, largest | civil twilight: mean, largest |")
    print("|---|---:|---:|---:|")
    for name, latitude, _ in STATIONS:
        sun, twilight = summary(found[name]["sun"]), summary(found[name]["twilight"])
        print(f"| {name} | {latitude} | {sun[0]:.1f}, {sun[1]:.1f} min | {twilight[0]:.1f}, {twilight[1]:.1f} min |")
        # Twilight comes from the table's own day factors: within 60 degrees it may miss the
        # ephemeris by no more than the table's sunrise and sunset do there, and a few
        # minutes; within 45 degrees by BOUND minutes at most.
        if abs(latitude) <= 60 and twilight[1] > sun[1] + 5:
            problems.append(f"{name}: twilight up to {twilight[1]:.1f} min off, the table's times {sun[1]:.1f}")
        if abs(latitude) <= 45 and max(sun[1], twilight[1]) > BOUND:
            problems.append(f"{name}: up to {max(sun[1], twilight[1]):.1f} min off, more than {BOUND}")
    for problem in problems:
        print("FAIL: " + problem)
    checks = 2 * len(STATIONS)
    print(f"{checks - len(problems)} passed, {len(problems)} failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
