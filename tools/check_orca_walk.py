#!/usr/bin/env python3
"""Checks what the Orca screen reader said during a walk through one of the programs.

  check_orca_walk.py WALK TRANSCRIPT

  check_orca_walk.py --steps WALK

TRANSCRIPT is the output of orca_says.sh: "== step ..." lines, each followed by the
utterances of that step as "   > text" lines. WALK names the expectations: almanor and
loxbear (the built-in walks), keys (undo and Enter in Loxbear), copy (Almanor's table
copied with Ctrl+C, then its day and night opened with Ctrl+D and closed), web-almanor
and web-loxbear (the pages in Chromium), firefox-almanor and firefox-loxbear (the same
pages in Firefox). Every expected utterance must be said in
its step, each field's value exactly once there, and no value cut short. Exit status 0 when all
hold, 1 otherwise (with what was missing). --steps prints the keys of a walk that has its
own, one step a line, for orca_says.sh.
"""
import re
import sys

ALMANOR_VALUES = ["96.892", "33.01", "2", "15", "2002", "176.5", "-43.83"]
ROW_1 = ("February 15: station A sunrise 13:13, sunset 00:11; station B sunrise 17:03, "
         "sunset 06:58; day 46.")
# Opening "Day and night": its caption, the field of the common hours, and their first words.
DAY_AND_NIGHT = "Day and night at both stations"
# Its words begin with the sky now where the run holds today (the walk's clock is set inside
# the default table, TIRVANE_NOW below), else with what the picture is of.
WALK_NOW = "2002-02-15T12:00Z"
NOW_LINE = "~Now 1200 UTC: both stations dark until 1313 UTC (1 h 13 min); no grey line"  # as far as a line goes
PICTURE_SUBJECT = "~Station A at 33.01° N, 96.892° W; station B at 43.83° S, 176.5° W; February 15 to March 18, 2002"
ROW_2 = ("February 16: station A sunrise 13:12, sunset 00:12; station B sunrise 17:04, "
         "sunset 06:56; day 47.")

LOXBEAR_RESULT = "Bearing 41 degrees, distance 7744 kilometers; long path 221 degrees, 32196 kilometers"
EARLIER = "earlier result, for EM13NA to JO01UB; the last Calculate gave none."
MAP = "Great-circle map"
# The map of the latest result, its first words (a reader says the words' first line, as
# the window wraps it; the night is the clock's).
MAP_WORDS = "~Map centred on EM13NA. JO01UB lies northeast, short path 41 degrees"

# (step title as it begins, utterances said in it; a value given as "=text" must be said
# exactly once in that step, one given as "~text" within some utterance of it; with "in
# order", each after the one before)
EXPECTED = {
    # Almanor's own walk (STEPS below): its ten stops, Today after the table, back to the first.
    "almanor": [
        ("start almanor", ["=96.892.", "degrees, west positive."]),
        ("Tab*10 (1/10)", ["=33.01 selected.", "degrees, north positive."]),
        ("Tab*10 (2/10)", ["=2 selected."]),
        ("Tab*10 (3/10)", ["=15 selected."]),
        ("Tab*10 (5/10)", ["=2002 selected."]),
        ("Tab*10 (6/10)", ["=176.5 selected."]),
        ("Tab*10 (7/10)", ["=-43.83 selected."]),
        ("Tab*10 (9/10)", ["~Today"]),
        ("Tab*10 (10/10)", ["=96.892 selected."]),
        ("space", ["=notification 32 rows, February 15 to March 18."]),
        ("Tab Tab Tab Tab", ["=" + ROW_1]),
        ("Down", [ROW_2]),
        ("space", ["'abc' is not a valid floating point value."]),
        ("Home", [ROW_1]),
    ],
    # Loxbear's own walk (STEPS below): its seven stops, the long path's line and Map the
    # last; then the map, its words heard first.
    "loxbear": [
        ("start loxbear", ["Calculate push button."]),
        ("Tab*7 (1/7)", ["=EM13NA selected."]),
        ("Tab*7 (2/7)", ["=JO01UB selected."]),
        ("Tab*7 (6/7)", ["Map push button."]),
        ("Tab*7 (7/7)", ["Calculate push button."]),
        ("space", ["=notification " + LOXBEAR_RESULT + "."]),
        ("Tab*5 (3/5)", ["=41 selected.", "for EM13NA to JO01UB."]),
        ("Tab*5 (4/5)", ["=7744 selected.", "for EM13NA to JO01UB."]),
        ("Tab*5 (5/5)", ["~Long path", "~32196 km", "for EM13NA to JO01UB."]),
        ("space", ["Floating point division by zero."]),
        ("Tab*5 (4/5)", ["=7744 selected.", EARLIER]),
        ("Tab*5 (5/5)", ["~32196 km", EARLIER]),
        ("Tab Tab Tab Tab Tab Tab space", ["=notification 1st Grid too long, no new bearing and distance."]),
        ("Tab", ["too long! selected."]),
        ("alt+m", [MAP + " dialog.", "Map in words read only text.", MAP_WORDS], "in order"),
    ],
    "copy": [
        ("space", ["=notification 32 rows, February 15 to March 18."]),
        ("Tab Tab Tab Tab", ["=" + ROW_1]),
        ("ctrl+c", ["=notification 32 rows copied."]),
        # The words' first line, heard first: the sky now.
        ("ctrl+d", [DAY_AND_NIGHT + " dialog.", "Common hours read only text.", NOW_LINE], "in order"),
        ("Escape", ["=" + ROW_1]),
    ],
    "keys": [
        ("Tab:", ["=EM13NA selected."]),
        ("KP_Enter", ["EM13NA selected."]),  # after typing "jo" and Ctrl+Z: the text is back
        ("Return", ["=notification " + LOXBEAR_RESULT + "."]),
    ],
}

# The pages in Chromium: the same words as the desktop windows. Each page first loads.
EXPECTED["web-almanor"] = [
    ("Tab", ["=Station A longitude entry 96.892 selected.", "degrees, west positive."]),
    ("Tab*4 (1/4)", ["=Station A latitude entry 33.01 selected.", "degrees, north positive."]),
    ("Tab*4 (4/4)", ["Calculate push button."]),
    ("space", ["=32 rows, February 15 to March 18"]),
    ("Tab Tab Tab Tab", ["Sunrise and sunset table List with 32 items", "=" + ROW_1]),
    ("Down", [ROW_2]),
    ("ctrl+c", ["=32 rows copied"]),
    ("ctrl+d", ["~" + DAY_AND_NIGHT, "~Common hours", PICTURE_SUBJECT]),
    ("Escape", ["~" + ROW_2]),
    ("shift+Tab*3 (3/3)", ["=Year entry 2002 selected."]),
    ("shift+Tab", ["Calculate push button."]),
    # The box's caption and message, whatever role word the browser puts with them (Chromium
    # says "alert", Firefox "dialog").
    ("Return", ["~Sunrise/Sunset", "~'x' is not a valid integer value.", "OK push button."]),
    ("Escape", ["Calculate push button."]),
]
EXPECTED["web-loxbear"] = [
    ("Tab", ["Calculate push button."]),
    ("Tab*2 (1/2)", ["=1st Grid entry EM13NA selected."]),
    ("Tab*2 (2/2)", ["=2nd Grid entry JO01UB selected."]),
    ("space", ["=" + LOXBEAR_RESULT]),
    ("Tab*5 (3/5)", ["=Bearing from G1 to G2 entry 41 selected.", "for EM13NA to JO01UB."]),
    ("Tab*5 (4/5)", ["=Distance in kilometers entry 7744 selected.", "for EM13NA to JO01UB."]),
    ("Tab*5 (5/5)", ["~Long path", "~32196 km", "for EM13NA to JO01UB."]),
    ("alt+m", ["~" + MAP, "~Map in words", MAP_WORDS], "in order"),
]

# Chromium, with the run started today by Today: the box's words begin with the sky now (the
# page's clock is the machine's, so only its shape is known).
EXPECTED["web-almanor-now"] = [
    ("alt+t", ["~Today in UTC: "]),
    ("space", ["~32 rows, "]),
    ("ctrl+d", ["~" + DAY_AND_NIGHT, "~Common hours", "~Now ", "~ UTC: "], "in order"),
]

# Firefox: the same words (its page loads the same way).
EXPECTED["firefox-almanor"] = EXPECTED["web-almanor"]
EXPECTED["firefox-loxbear"] = EXPECTED["web-loxbear"]

# The keys of the walks that are not built into orca_says.sh.
STEPS = {
    # Every stop and back to the first field; to Calculate and press it; the table's rows; a
    # station that is no number, its error box, and the table kept after it.
    "almanor": ["Tab*10", "Tab Tab Tab Tab", "space", "Tab Tab Tab Tab", "Down", "Up", "End", "KP_Enter",
                "Tab Tab type:abc", "Tab Tab Tab Tab", "space", "Tab", "Return", "Tab Tab Tab Tab", "Home"],
    # Every stop and back to Calculate; Calculate; the results and the long path; an error box
    # and the results kept after it; a locator too long.
    # The map of the latest result, by its key.
    "loxbear": ["Tab*7", "space", "Tab*5", "Tab Tab Tab type:CR09TX", "Tab type:LA00TA", "Tab Tab Tab Tab Tab",
                "space", "Tab", "Return", "Tab*5", "KP_Enter", "Tab Tab Tab type:EM13NAX", "Tab Tab Tab Tab Tab Tab space",
                "Tab", "alt+m"],
    "keys": ["Tab", "type:jo", "ctrl+z", "KP_Enter", "shift+Tab", "Return"],
    "copy": ["Tab*4", "space", "Tab Tab Tab Tab", "ctrl+c", "ctrl+d", "Escape"],
    "web-almanor": ["sleep:8", "Tab", "Tab*4", "space", "Tab Tab Tab Tab", "Down", "ctrl+c", "ctrl+d", "Escape",
                    "shift+Tab*3", "type:x",
                    "shift+Tab", "Return", "Escape"],
    "web-loxbear": ["sleep:8", "Tab", "Tab*2", "shift+Tab*2", "space", "Tab*5", "alt+m"],
    "web-almanor-now": ["sleep:8", "Tab", "alt+t", "Tab*4", "space", "Tab Tab Tab Tab", "ctrl+d"],
}
STEPS["firefox-almanor"] = STEPS["web-almanor"]
STEPS["firefox-loxbear"] = STEPS["web-loxbear"]

# Values cut short by one character, as Qt 6.4's own line edit had Orca say them.
CUT = re.compile(r"^(96\.89|33\.0|200|176\.|-43\.8|EM13N|JO01U|774|4|Long path 221°, 32196 k)( selected)?\.$")


def steps(transcript):
    out, title = [], None
    for line in transcript.splitlines():
        if line.startswith("== "):
            title = line[3:]
            out.append((title, []))
        elif line.startswith("   > ") and out:
            out[-1][1].append(line[5:].strip())
    return out


def is_step(line, title):
    """Whether a step line ("title: keys" or "title (i/n): keys") is the step `title`."""
    if not line.startswith(title):
        return False
    rest = line[len(title):]
    return title.endswith(":") or rest == "" or rest.startswith((":", " (", "   ["))


def check(walk, transcript):
    """The expectations are in the walk's order: each is of the first step of its title after
    the step of the one before (a walk may press the same key twice)."""
    problems = []
    said = steps(transcript)
    after = 0
    for title, expected, *how in EXPECTED[walk]:
        matching = [i for i in range(after, len(said)) if is_step(said[i][0], title)]
        if not matching:
            problems.append(f"no step '{title}'")
            continue
        after = matching[0] + 1
        utterances = said[matching[0]][1]
        heard = 0  # in order: where the one before was said
        for want in expected:
            once = want.startswith("=")
            within = want.startswith("~")
            text = want[1:] if once or within else want
            found = [i for i, u in enumerate(utterances) if (text in u if within else u == text)]
            if not found or (once and len(found) != 1):
                problems.append(f"step '{title}': '{text}' said {len(found)} times; said: {utterances}")
            elif how == ["in order"]:
                later = [i for i in found if i >= heard]
                if not later:
                    problems.append(f"step '{title}': '{text}' said before what comes first; said: {utterances}")
                else:
                    heard = later[0]
    for title, utterances in said:
        for u in utterances:
            if CUT.match(u):
                problems.append(f"step '{title}': a value cut short: '{u}'")
    return problems


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--now":
        print(WALK_NOW)
        return 0
    if len(sys.argv) == 3 and sys.argv[1] == "--steps" and sys.argv[2] in STEPS:
        print("\n".join(STEPS[sys.argv[2]]))
        return 0
    if len(sys.argv) != 3 or sys.argv[1] not in EXPECTED:
        print(__doc__, file=sys.stderr)
        return 2
    with open(sys.argv[2], errors="replace") as f:
        problems = check(sys.argv[1], f.read())
    for p in problems:
        print("  " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
