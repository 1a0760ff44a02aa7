#!/usr/bin/env python3
"""The command line as a script meets it: a table of command lines, each run through the
real tirvane program (under qemu or Wine where it was built for another platform), with
the standard output, standard error and exit status it must give.

usage: command_lines.py WORK_DIR [RUNNER ...] PROGRAM
"""

import json
import os
import shutil
import subprocess
import sys

USAGE = object()  # a usage error: status 2, the reason and the usage on standard error

# The default table's first and last rows, as Almanor's list shows them after "Calculate".
FIRST_ROW = "1313          0011          2/15            1703          0658             46"
LAST_ROW = "1237          0039          3/18            1748          0605             77"
FIRST_ROW_WORDS = ("February 15: station A sunrise 13:13, sunset 00:11; "
                   "station B sunrise 17:03, sunset 06:58; day 46")
TABLE_COLUMNS = ["station_a_sunrise", "station_a_sunset", "date", "station_b_sunrise",
                 "station_b_sunset", "day_number"]


def lines(text):
    return text.splitlines()


def default_table(out):
    rows = lines(out)
    return len(rows) == 32 and rows[0] == FIRST_ROW and rows[-1] == LAST_ROW


def json_table(out):
    rows = json.loads(out)
    return (len(rows) == 32 and list(rows[0]) == TABLE_COLUMNS
            and rows[0] == {"station_a_sunrise": "1313", "station_a_sunset": "0011", "date": "2/15",
                            "station_b_sunrise": "1703", "station_b_sunset": "0658", "day_number": 46}
            and rows[-1]["date"] == "3/18" and rows[-1]["day_number"] == 77)


def json_batch(out):
    return json.loads(out) == [
        {"from": "EM13NA", "to": "JO01UB", "bearing_degrees": 41, "distance_km": 7744},
        {"from": "IO91WM", "to": "JO01UB", "bearing_degrees": 111, "distance_km": 137},
    ]


# name, arguments, standard input, environment, expected output (text or a check),
# expected standard error (text, USAGE, or None for none), exit status.
CASES = [
    # The table: the window's defaults, each way of giving a field, the formats.
    ("table, the window's default texts", ["table"], None, {}, default_table, None, 0),
    ("table, a negative latitude after its option", ["table", "--lat-b", "-43.83"], None, {}, default_table, None, 0),
    ("table, a value after =", ["table", "--lat-b=-43.83", "--year=2002"], None, {}, default_table, None, 0),
    ("table, options before the command", ["--lat-b", "-43.83", "table"], None, {}, default_table, None, 0),
    ("table across the year's end stops at day 366", ["table", "--month", "12", "--day", "31"], None, {},
     "1330          2332          12/31          1608          0731             365\n"
     "1330          2333          1/1              1609          0731             366\n", None, 0),
    ("table in polar night lists no row", ["table", "--lat-a", "89.5", "--format", "tsv"], None, {},
     "\t".join(TABLE_COLUMNS) + "\n", None, 0),
    ("table as csv from March 1", ["table", "--month", "3", "--day", "1", "--format", "csv"], None, {},
     lambda out: lines(out)[:2] == [",".join(TABLE_COLUMNS), "1258,0025,3/1,1725,0635,60"] and len(lines(out)) == 33,
     None, 0),
    ("table as tsv", ["table", "--format", "tsv"], None, {},
     lambda out: lines(out)[1] == "1313\t0011\t2/15\t1703\t0658\t46" and len(lines(out)) == 33, None, 0),
    ("table as json", ["table", "--format", "json"], None, {}, json_table, None, 0),
    ("table in words", ["table", "--words"], None, {},
     lambda out: lines(out)[:2] == ["32 rows, February 15 to March 18", FIRST_ROW_WORDS] and len(lines(out)) == 33,
     None, 0),

    # The table's errors: the error box's words, the first failing field in reading order.
    ("station A latitude not a number", ["table", "--lat-a", "abc"], None, {}, "",
     "tirvane: 'abc' is not a valid floating point value.\n", 1),
    ("station A longitude not a number", ["table", "--lon-a", "9 6"], None, {}, "",
     "tirvane: '9 6' is not a valid floating point value.\n", 1),
    ("station B latitude not a number", ["table", "--lat-b", "-"], None, {}, "",
     "tirvane: '-' is not a valid floating point value.\n", 1),
    ("station B longitude not a number", ["table", "--lon-b", "<b>x</b>"], None, {}, "",
     "tirvane: '<b>x</b>' is not a valid floating point value.\n", 1),
    ("month not an integer", ["table", "--month", "2.0"], None, {}, "",
     "tirvane: '2.0' is not a valid integer value.\n", 1),
    ("day not an integer", ["table", "--day", "15 "], None, {}, "",
     "tirvane: '15 ' is not a valid integer value.\n", 1),
    ("empty year", ["table", "--year", ""], None, {}, "", "tirvane: '' is not a valid integer value.\n", 1),
    ("a coordinate beyond a double", ["table", "--lat-a", "1E400"], None, {}, "", "tirvane: Floating point overflow.\n", 1),
    ("three bad fields: the first read is reported", ["table", "--year", "z", "--lat-a", "y", "--lon-a", "x"], None, {},
     "", "tirvane: 'x' is not a valid floating point value.\n", 1),

    # The decimal separator: the locale's, or the one named.
    ("separator ',' named: the default texts do not convert", ["table", "--decimal-separator", ","], None, {}, "",
     "tirvane: '96.892' is not a valid floating point value.\n", 1),
    ("separator ',' named, the texts written with it",
     ["table", "--decimal-separator", ",", "--lon-a", "96,892", "--lat-a", "33,01", "--lon-b", "176,5",
      "--lat-b", "-43,83"], None, {}, default_table, None, 0),
    ("a German locale's separator", ["table"], None, {"LC_ALL": "de_DE.UTF-8"}, "",
     "tirvane: '96.892' is not a valid floating point value.\n", 1),
    ("a German locale, the separator named over it", ["table", "--decimal-separator", "."], None,
     {"LC_ALL": "de_DE.UTF-8"}, default_table, None, 0),

    # The grid: the window's defaults and answers, capitals, "too long!", a fault.
    ("grid, the window's default locators", ["grid"], None, {}, "41 7744\n", None, 0),
    ("grid, small letters become capitals", ["grid", "em13na", "jo01ub"], None, {}, "41 7744\n", None, 0),
    ("grid, 1st locator typed small", ["grid", "io91wm"], None, {}, "111 137\n", None, 0),
    ("grid, 2nd locator typed small", ["grid", "EM13NA", "io91wm"], None, {}, "42 7608\n", None, 0),
    ("grid, the same locator twice", ["grid", "EM13NA", "EM13NA"], None, {}, "270 1\n", None, 0),
    ("grid, the same square's centre twice", ["grid", "JO01UB", "JO01UB"], None, {}, "270 0\n", None, 0),
    ("grid, 1st locator too long", ["grid", "EM13NAX"], None, {}, "", "tirvane: 1st Grid: too long!\n", 1),
    ("grid, 2nd locator too long", ["grid", "EM13NA", "JO01UBXY"], None, {}, "", "tirvane: 2nd Grid: too long!\n", 1),
    ("grid, a division by zero", ["grid", "CR09TX", "LA00TA"], None, {}, "",
     "tirvane: Floating point division by zero.\n", 1),
    ("grid as csv", ["grid", "--format", "csv"], None, {},
     "from,to,bearing_degrees,distance_km\nEM13NA,JO01UB,41,7744\n", None, 0),
    ("grid as tsv", ["grid", "--format=tsv", "io91wm", "jo01ub"], None, {},
     "from\tto\tbearing_degrees\tdistance_km\nIO91WM\tJO01UB\t111\t137\n", None, 0),
    ("grid as json", ["grid", "--format", "json"], None, {},
     '{"from": "EM13NA", "to": "JO01UB", "bearing_degrees": 41, "distance_km": 7744}\n', None, 0),
    ("grid in words", ["grid", "--words"], None, {},
     "Bearing 41 degrees, distance 7744 kilometers, for EM13NA to JO01UB\n", None, 0),
    ("grid, a locator beginning with '-' after --", ["grid", "--", "-EM13", "JO01UB"], None, {},
     lambda out: out == run_tirvane(["grid", "-"], "-EM13 JO01UB\n", {})[0], None, 0),

    # A batch from standard input: every good line answered in order, each bad one reported.
    ("batch, separators and line ends", ["grid", "-"], "EM13NA JO01UB\r\nio91wm,jo01ub\n\n JO01UB\t\tJO01UB \n", {},
     "41 7744\n111 137\n270 0\n", None, 0),
    ("batch, bad lines reported by number", ["grid", "-"],
     "EM13NA JO01UB\nEM13NAX JO01UB\nCR09TX LA00TA\nAA00\nEM13NA JO01UB IO91WM\nJO01UB JO01UB\n", {},
     "41 7744\n270 0\n",
     "tirvane: line 2: 1st Grid: too long!\n"
     "tirvane: line 3: Floating point division by zero.\n"
     "tirvane: line 4: expected two locators, found 1\n"
     "tirvane: line 5: expected two locators, found 3\n", 1),
    ("batch, each line a freshly opened window", ["grid", "-", "--words"], "EM13NAX JO01UB\nEM13NA JO01UB\n", {},
     "Bearing 41 degrees, distance 7744 kilometers, for EM13NA to JO01UB\n",
     "tirvane: line 1: 1st Grid: too long!\n", 1),
    ("batch as json", ["grid", "--format", "json", "-"], "EM13NA JO01UB\nio91wm jo01ub\n", {}, json_batch, None, 0),
    ("batch as csv", ["grid", "--format", "csv", "-"], "EM13NA,JO01UB\n", {},
     "from,to,bearing_degrees,distance_km\nEM13NA,JO01UB,41,7744\n", None, 0),
    ("batch, nothing in", ["grid", "-", "--format", "json"], "", {}, "[]\n", None, 0),

    # Help, version and mistakes in the words.
    ("help", ["--help"], None, {},
     lambda out: "west-positive" in out.lower() and "UTC" in out and "usage: tirvane table" in out, None, 0),
    ("help after a command", ["grid", "-h"], None, {}, lambda out: "usage: tirvane table" in out, None, 0),
    ("version", ["--version"], None, {}, "tirvane 1.0.0.0\n", None, 0),
    ("no command", [], None, {}, "", USAGE, 2),
    ("unknown command", ["sun"], None, {}, "", USAGE, 2),
    ("unknown option", ["table", "--latitude", "1"], None, {}, "", USAGE, 2),
    ("option without its value", ["table", "--lat-a"], None, {}, "", USAGE, 2),
    ("unknown format", ["grid", "--format", "xml"], None, {}, "", USAGE, 2),
    ("words with a format", ["grid", "--words", "--format", "csv"], None, {}, "", USAGE, 2),
    ("separator of two characters", ["table", "--decimal-separator", ".,"], None, {}, "", USAGE, 2),
    ("table takes no operand", ["table", "EM13NA"], None, {}, "", USAGE, 2),
    ("grid takes two locators at most", ["grid", "AA00", "BB11", "CC22"], None, {}, "", USAGE, 2),
    ("a batch takes no locator", ["grid", "-", "AA00"], None, {}, "", USAGE, 2),
    ("station options belong to the table", ["grid", "--lat-a", "1"], None, {}, "", USAGE, 2),
]

RUNNER = []
ENVIRONMENT = {}


def run_tirvane(args, stdin, env):
    completed = subprocess.run(RUNNER + args, input=(stdin or "").encode(), capture_output=True,
                               env={**ENVIRONMENT, **env}, timeout=120)
    return completed.stdout.decode("utf-8", "replace"), completed.stderr.decode("utf-8", "replace"), completed.returncode


def conversation():
    """A program that writes one pair and waits for its answer before the next: each answer
    must come while standard input is still open."""
    process = subprocess.Popen(RUNNER + ["grid", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               env=ENVIRONMENT)
    try:
        answers = []
        for pair in (b"EM13NA JO01UB\n", b"JO01UB JO01UB\n"):
            process.stdin.write(pair)
            process.stdin.flush()
            answers.append(process.stdout.readline())
        process.stdin.close()
        process.wait(timeout=60)
        return answers == [b"41 7744\n", b"270 0\n"] and process.returncode == 0
    finally:
        process.kill()


def german_locale(work):
    """A de_DE.UTF-8 locale compiled into the work folder (LOCPATH), or None where the
    machine has no locale sources. Wine takes the language from the name alone."""
    if "wine" in RUNNER[0]:
        return {}
    target = os.path.join(work, "locales")
    if not os.path.isdir(os.path.join(target, "de_DE.UTF-8")):
        if not shutil.which("localedef") or not os.path.exists("/usr/share/i18n/locales/de_DE"):
            return None
        os.makedirs(target, exist_ok=True)
        subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(target, "de_DE.UTF-8")],
                       check=False, capture_output=True)
    return {"LOCPATH": target}


def main():
    global RUNNER, ENVIRONMENT
    work = sys.argv[1]
    RUNNER = sys.argv[2:]
    ENVIRONMENT = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
    ENVIRONMENT["LANG"] = "C.UTF-8"
    german = german_locale(work)
    passed = failed = skipped = 0
    for name, args, stdin, env, want_out, want_err, want_status in CASES:
        if "LC_ALL" in env:
            if german is None:
                print(f"skipped: {name}: no de_DE locale source on this machine")
                skipped += 1
                continue
            env = {**env, **german}
        out, err, status = run_tirvane(args, stdin, env)
        problems = []
        if status != want_status:
            problems.append(f"exit status {status}, expected {want_status}")
        if callable(want_out):
            try:
                good = want_out(out)
            except ValueError as e:
                good = False
                problems.append(f"output does not parse: {e}")
            if not good:
                problems.append("output not as expected")
        elif out != want_out:
            problems.append(f"output {out!r}, expected {want_out!r}")
        if want_err is USAGE:
            if not (err.startswith("tirvane: ") and "\nusage: tirvane table" in err):
                problems.append(f"standard error {err!r}, expected a reason and the usage")
        elif err != (want_err or ""):
            problems.append(f"standard error {err!r}, expected {want_err!r}")
        if problems:
            failed += 1
            print(f"FAIL: {name}: tirvane {' '.join(args)}")
            for problem in problems:
                print(f"      {problem}")
            if callable(want_out):
                print("      output was:\n" + "".join("        " + line + "\n" for line in lines(out)[:6]))
        else:
            passed += 1
            print(f"ok: {name}")
    # Run under a time limit of its own: a batch that held its answers back would hang here.
    import threading
    result = []
    talker = threading.Thread(target=lambda: result.append(conversation()), daemon=True)
    talker.start()
    talker.join(timeout=60)
    if result == [True]:
        passed += 1
        print("ok: a batch answers each line before the next one is written")
    else:
        failed += 1
        print("FAIL: a batch answers each line before the next one is written" + ("" if result else " (no answer)"))
    print(f"{passed} passed, {failed} failed" + (f", {skipped} skipped" if skipped else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
