#!/usr/bin/python3
"""tirvane's calendar (`table --format ics`) read by others: parsed by python3-icalendar,
each event set against an independent ephemeris (PyEphem) at its middle, and imported into
khal, a calendar program from Debian, twice and with a later run of the same stations, to
show that the events' UIDs hold still.

usage: calendar_against_icalendar.py [RUNNER ...] TIRVANE
"""
import datetime
import os
import subprocess
import sys
import tempfile

try:
    import ephem
    import icalendar
except ImportError as missing:
    print(f"skipped: {missing.name} is missing for this Python (apt-get install python3-icalendar python3-ephem)")
    sys.exit(0)

RUNNER = sys.argv[1:]
NOW = "2027-01-02T06:00Z"
STAMP = datetime.datetime(2027, 1, 2, 6, 0, tzinfo=datetime.timezone.utc)
# (why, options): each a run of up to 32 days.
RUNS = [
    ("the defaults: dark together, never in twilight together", ["--month", "2", "--day", "15", "--year", "2002"]),
    ("the same station twice: every dawn and dusk shared",
     ["--lat-a", "51.5", "--lon-a", "0.1", "--lat-b", "51.5", "--lon-b", "0.1",
      "--month", "11", "--day", "10", "--year", "2002"]),
    ("by locators, across the new year",
     ["--grid-a", "EM13NA", "--grid-b", "JO01UB", "--month", "12", "--day", "20", "--year", "2026"]),
    ("dawn at one end with dusk at the other",
     ["--lat-a", "40", "--lon-a", "-20", "--lat-b", "-35", "--lon-b", "150",
      "--month", "3", "--day", "1", "--year", "2027"]),
]
problems = []


def tirvane(*args):
    done = subprocess.run(RUNNER + ["table", *args], capture_output=True, env={**os.environ, "TIRVANE_NOW": NOW},
                          timeout=60)
    if done.returncode != 0:
        raise SystemExit(f"tirvane table {' '.join(args)}: status {done.returncode}: {done.stderr.decode()}")
    return done.stdout


def check(condition, what):
    if not condition:
        problems.append(what)


def stations(options):
    """The two stations' (latitude, longitude east-positive) as the run has them."""
    found = {}
    for event_text in ["--lat-a", "--lon-a", "--lat-b", "--lon-b"]:
        if event_text in options:
            found[event_text] = float(options[options.index(event_text) + 1])
    if "--grid-a" in options:  # EM13NA and JO01UB's centres, as Loxbear decodes them
        return (33.02083, -96.875), (51.0625, 1.70833)
    return ((found.get("--lat-a", 33.01), -found.get("--lon-a", 96.892)),
            (found.get("--lat-b", -43.83), -found.get("--lon-b", 176.5)))


def altitude(place, when):
    observer = ephem.Observer()
    observer.lat, observer.lon = str(place[0]), str(place[1])
    observer.elevation, observer.pressure = 0, 0
    observer.date = ephem.Date(when.replace(tzinfo=None))
    sun = ephem.Sun(observer)
    return float(sun.alt) * 180 / 3.141592653589793


def check_file(why, options, raw):
    lines = raw.split(b"\r\n")
    check(lines[-1] == b"", f"{why}: the file does not end with CRLF")
    for line in lines:
        check(len(line) <= 75 and b"\n" not in line, f"{why}: a line longer than 75 octets or a bare LF: {line!r}")
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            problems.append(f"{why}: a line folded inside a character: {line!r}")
    calendar = icalendar.Calendar.from_ical(raw)
    check(str(calendar["VERSION"]) == "2.0" and "PRODID" in calendar, f"{why}: no VERSION 2.0 or PRODID")
    events = list(calendar.walk("VEVENT"))
    check(events, f"{why}: no events")
    uids = [str(e["UID"]) for e in events]
    check(len(set(uids)) == len(uids), f"{why}: UIDs repeat")
    a, b = stations(options)
    for event in events:
        start, end = event.decoded("DTSTART"), event.decoded("DTEND")
        summary = str(event["SUMMARY"])
        what = f"{why}: {summary} {start:%Y-%m-%d %H%M} to {end:%H%M}"
        check(start.utcoffset() == datetime.timedelta(0) and end.utcoffset() == datetime.timedelta(0),
              f"{what}: not in UTC")
        check(end > start, f"{what}: ends before it starts")
        check(event.decoded("DTSTAMP") == STAMP, f"{what}: DTSTAMP is not the clock's time")
        alarms = list(event.walk("VALARM"))
        check(len(alarms) == 1 and alarms[0].decoded("TRIGGER") == -datetime.timedelta(minutes=10),
              f"{what}: no reminder 10 minutes before")
        middle = start + (end - start) / 2
        # The table's times are within about 12 minutes of the ephemeris's at these latitudes:
        # an event's middle, far enough inside, must show what the event says.
        if summary.startswith("Both dark"):
            if end - start >= datetime.timedelta(minutes=30):
                for place in (a, b):
                    check(altitude(place, middle) < 0, f"{what}: the sun is up at {place} in the middle")
        elif summary.startswith("Grey line"):
            check("(dawn)" in summary or "(dusk)" in summary, f"{what}: no kind")
            kinds = [part.split(")")[0] for part in summary.split("(")[1:]]
            if end - start >= datetime.timedelta(minutes=10):
                for place, kind in zip((a, b), kinds):
                    now = altitude(place, middle)
                    later = altitude(place, middle + datetime.timedelta(minutes=2))
                    check(-9 < now < 3, f"{what}: the sun at {now:.1f} degrees at {place}, not near twilight")
                    check((later > now) == (kind == "dawn"), f"{what}: at {place} the sun is not at its {kind}")
        else:
            problems.append(f"{what}: an event of no known kind")
    return events


def khal_events(config):
    done = subprocess.run(["khal", "-c", config, "list", "--format", "{start} {end} {title}", "--day-format", "",
                           "1990-01-01", "20000d"], capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise SystemExit(f"khal list: {done.stderr}")
    return sorted(set(line for line in done.stdout.splitlines() if line.strip()))


def khal_import(config, path):
    done = subprocess.run(["khal", "-c", config, "import", "--batch", "-a", "almanor", path],
                          capture_output=True, text=True, timeout=60)
    check(done.returncode == 0, f"khal import {path}: {done.stderr}")


def main():
    seen_kinds = set()
    for why, options in RUNS:
        raw = tirvane("--format", "ics", *options)
        events = check_file(why, options, raw)
        seen_kinds.update(str(e["SUMMARY"]).split(" at ")[0] for e in events)
        check(raw == tirvane("--format", "ics", *options), f"{why}: a second run writes another file")
        check(any("(dawn)" in str(e["SUMMARY"]) and "(dusk)" in str(e["SUMMARY"]) for e in events)
              or "dawn at one end" not in why, f"{why}: no window of dawn with dusk")
    check({"Both dark", "Grey line"} <= seen_kinds, f"not every kind of event was seen: {seen_kinds}")

    # khal takes the file; importing it again, and then a run five days later, leaves each
    # day's events once: the later run's replace those of the days the two share.
    if subprocess.run(["sh", "-c", "command -v khal"], capture_output=True).returncode != 0:
        print("khal: skipped, not installed (apt-get install khal)")
    else:
        with tempfile.TemporaryDirectory() as home:
            vdir = os.path.join(home, "almanor")
            os.mkdir(vdir)
            config = os.path.join(home, "config")
            with open(config, "w") as f:
                f.write(f"[calendars]\n[[almanor]]\npath = {vdir}\ntype = calendar\n[locale]\n"
                        "timeformat = %H%M\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                        "datetimeformat = %Y-%m-%d %H%M\nlongdatetimeformat = %Y-%m-%d %H%M\n"
                        "default_timezone = UTC\nlocal_timezone = UTC\n")
            same = RUNS[1][1]
            first, later = os.path.join(home, "first.ics"), os.path.join(home, "later.ics")
            with open(first, "wb") as f:
                f.write(tirvane("--format", "ics", *same))
            later_options = same[:-6] + ["--month", "11", "--day", "15", "--year", "2002"]
            with open(later, "wb") as f:
                f.write(tirvane("--format", "ics", *later_options))
            first_events = icalendar.Calendar.from_ical(open(first, "rb").read()).walk("VEVENT")
            later_events = icalendar.Calendar.from_ical(open(later, "rb").read()).walk("VEVENT")
            def listing(events):
                return sorted(set(f"{e.decoded('DTSTART'):%Y-%m-%d %H%M} {e.decoded('DTEND'):%Y-%m-%d %H%M} "
                                  f"{e['SUMMARY']}" for e in events))

            def stored():  # the calendar's own files (khal may leave its writes' temporary files beside)
                return len([name for name in os.listdir(vdir) if name.endswith(".ics")])

            khal_import(config, first)
            check(khal_events(config) == listing(first_events),
                  f"khal lists {len(khal_events(config))} events, not the file's {len(listing(first_events))}")
            check(stored() == len(first_events), "khal did not keep every event")
            khal_import(config, first)
            check(khal_events(config) == listing(first_events) and stored() == len(first_events),
                  "importing the same file twice doubled events")
            khal_import(config, later)
            later_uids = {str(e["UID"]) for e in later_events}
            kept = [e for e in first_events if str(e["UID"]) not in later_uids] + list(later_events)
            check(khal_events(config) == listing(kept),
                  "after a later run khal does not list the later run's events in place of the shared days' ones")
            check(stored() == len(kept), f"after a later run khal holds {stored()} events, not {len(kept)}")
            check(len(kept) < len(first_events) + len(later_events), "the later run shares no event with the first")
    for problem in problems[:40]:
        print("FAIL: " + problem)
    print(f"{len(RUNS)} runs checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
