#!/usr/bin/env python3
"""The command line as a script meets it: a table of command lines, each run through the
real tirvane program (under qemu or Wine where it was built for another platform), with
the standard output, standard error and exit status it must give.

usage: command_lines.py WORK_DIR [RUNNER ...] PROGRAM
"""

import json
import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import threading
from xml.etree import ElementTree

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


def svg_rows(out):
    """The picture's day labels, title and description, from the SVG as an XML parser reads it."""
    svg = ElementTree.fromstring(out.encode())
    ns = "{http://www.w3.org/2000/svg}"
    days = [t.text for t in svg.iter(ns + "text") if t.get("text-anchor") == "end" and t.text != "UTC"]
    return days, svg.find(ns + "title").text, svg.find(ns + "desc").text


DEFAULT_SUBJECT = "Station A at 33.01\u00b0 N, 96.892\u00b0 W; station B at 43.83\u00b0 S, 176.5\u00b0 W; February 15 to March 18, 2002"


def svg_title_and_words(out):
    """A picture's title and description, as an SVG parser reads them."""
    svg = ElementTree.fromstring(out.encode())
    ns = "{http://www.w3.org/2000/svg}"
    return svg.find(ns + "title").text, svg.find(ns + "desc").text


def svg_table(out):
    """The default table's picture, which names its stations and dates on its own."""
    days, title, description = svg_rows(out)
    return (len(days) == 32 and days[0] == "Feb 15" and days[-1] == "Mar 18"
            and title == "Day and night at both stations: " + DEFAULT_SUBJECT
            and description.startswith(DEFAULT_SUBJECT + ". Both stations dark: from 0658 to 1310 UTC on February 15 to 18; "))


def json_batch(out):
    return json.loads(out) == [
        {"from": "EM13NA", "to": "JO01UB", "bearing_degrees": 41, "distance_km": 7744,
         "long_path_bearing_degrees": 221, "long_path_distance_km": 32196, "error": None},
        {"from": "IO91WM", "to": "JO01UB", "bearing_degrees": 111, "distance_km": 137,
         "long_path_bearing_degrees": 291, "long_path_distance_km": 39804, "error": None},
    ]


def json_lines_stand_alone(out):
    """Each record of a batch's JSON is one line that parses once its leading comma is gone."""
    rows = lines(out)
    return rows[0] == "[" and rows[-1] == "]" and [json.loads(row.lstrip(", ")) for row in rows[1:-1]] == json.loads(out)


def table_as_typed(args, env=None):
    """The table for the same stations typed by hand as coordinates."""
    return lambda out: out == run_tirvane(["table"] + args, None, env or {})[0] and len(lines(out)) == 32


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
    ("table as a picture", ["table", "--format", "svg"], None, {}, svg_table, None, 0),
    ("a picture of no table: the words say why",
     ["table", "--format", "svg", "--lat-a", "90", "--lon-a", "0"], None, {},
     lambda out: svg_rows(out) == ([], "Day and night at both stations: Station A at 90\u00b0 N, 0\u00b0; "
                                       "station B at 43.83\u00b0 S, 176.5\u00b0 W",
                                   "Station A at 90\u00b0 N, 0\u00b0; station B at 43.83\u00b0 S, 176.5\u00b0 W. "
                                   "The sun neither rises nor sets at one of the stations on the first day: "
                                   "there is nothing to compare."), None, 0),
    ("a picture names stations given by their locators", ["table", "--format", "svg", "--grid-a", "em13na"], None, {},
     lambda out: svg_rows(out)[1] == "Day and night at both stations: Station A, EM13NA, at 33.02\u00b0 N, "
                                     "96.875\u00b0 W; station B at 43.83\u00b0 S, 176.5\u00b0 W; February 15 to March 18, 2002",
     None, 0),
    # The great-circle map: its shapes are the core's tests', its rendering svg_against_rsvg's.
    ("grid as a map", ["grid", "EM13NA", "JO01UB", "--format", "svg", "--time", "2027-01-02T22:14Z"], None, {},
     lambda out: svg_title_and_words(out) == (
         "Great-circle map centred on EM13NA",
         "Map centred on EM13NA. JO01UB lies northeast, short path 41 degrees, 7744 km; long path 221 degrees, "
         "32196 km; dark at JO01UB at 2214 UTC on January 2, 2027."), None, 0),
    # At 0700 UTC it is still dark in southern England and already day where the equator
    # meets the prime meridian: the map tells the station's own sky, where it is.
    ("a map's words tell the sky where the second station is", ["grid", "EM13NA", "JO01UB", "--format", "svg",
                                                                 "--time", "2027-01-02T07:00Z"], None, {},
     lambda out: svg_title_and_words(out)[1].endswith("; dark at JO01UB at 0700 UTC on January 2, 2027."), None, 0),
    ("a map of now, the window's default locators", ["grid", "--format", "svg"], None, {},
     lambda out: svg_title_and_words(out)[1].endswith("; daylight at JO01UB now."), None, 0),
    ("a map of a locator the window refuses", ["grid", "EM13NAX", "--format", "svg"], None, {}, "",
     "tirvane: 1st Grid: too long!\n", 1),
    ("a batch has no map", ["grid", "-", "--format", "svg"], "EM13NA JO01UB\n", {}, "", USAGE, 2),
    ("the map's time goes with the map", ["grid", "--time", "2027-01-02T22:14Z"], None, {}, "", USAGE, 2),
    ("the map's time is a UTC time", ["grid", "--format", "svg", "--time", "tomorrow"], None, {}, "", USAGE, 2),
    ("locator has no picture", ["locator", "33", "96", "--format", "svg"], None, {}, "", USAGE, 2),
    # The calendar: its events and their reading are checked by calendar_against_icalendar.
    ("table as a calendar", ["table", "--format", "ics", "--grid-a", "em13na", "--grid-b", "jo01ub"], None, {},
     lambda out: out.startswith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n") and out.endswith("END:VCALENDAR\r\n")
     and out.count("BEGIN:VEVENT") == 32 and "SUMMARY:Both dark at EM13NA and JO01UB\r\n" in out
     and "DTSTAMP:20020215T120000Z\r\n" in out and "DTSTART:20020215T001100Z\r\n" in out, None, 0),
    ("a calendar of no table has no events", ["table", "--format", "ics", "--lat-a", "90"], None, {},
     lambda out: out.count("BEGIN:VEVENT") == 0 and out.endswith("END:VCALENDAR\r\n"), None, 0),
    ("grid has no calendar", ["grid", "--format", "ics"], None, {}, "", USAGE, 2),
    ("twilight is no calendar's column", ["table", "--twilight", "--format", "ics"], None, {}, "", USAGE, 2),
    ("table in words", ["table", "--words"], None, {},
     lambda out: lines(out)[0] == "32 rows, February 15 to March 18"
     and lines(out)[1].startswith("Both stations dark: from 0658 to 1310 UTC on February 15 to 18; ")
     and lines(out)[2] == FIRST_ROW_WORDS and len(lines(out)) == 34,
     None, 0),
    ("table in words, cut short by polar night",
     ["table", "--words", "--lat-a", "67", "--lon-a", "0", "--lat-b", "33.01", "--lon-b", "96.892", "--month", "12",
      "--day", "1"], None, {},
     lambda out: lines(out)[0] == "6 rows, December 1 to December 6"
     and lines(out)[1].endswith(" The table stops after December 6: the next day the sun neither rises nor sets"
                                " at one of the stations.") and len(lines(out)) == 8,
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
     "from,to,bearing_degrees,distance_km,error\nEM13NA,JO01UB,41,7744,\n", None, 0),
    ("grid as tsv", ["grid", "--format=tsv", "io91wm", "jo01ub"], None, {},
     "from\tto\tbearing_degrees\tdistance_km\terror\nIO91WM\tJO01UB\t111\t137\t\n", None, 0),
    ("grid as json", ["grid", "--format", "json"], None, {},
     '{"from": "EM13NA", "to": "JO01UB", "bearing_degrees": 41, "distance_km": 7744, '
     '"long_path_bearing_degrees": 221, "long_path_distance_km": 32196, "error": null}\n', None, 0),
    ("grid in words", ["grid", "--words"], None, {},
     "Bearing 41 degrees, distance 7744 kilometers; long path 221 degrees, 32196 kilometers, for EM13NA to JO01UB\n", None, 0),

    # Both ways round and in other units: the short path's columns stay as they were unless
    # another path is asked for; every distance converted from the unrounded kilometres.
    ("grid both ways", ["grid", "--path", "both"], None, {}, "41 7744 221 32196\n", None, 0),
    ("grid the long way", ["grid", "--path=long", "io91wm", "jo01ub"], None, {}, "291 39804\n", None, 0),
    ("grid, the same locator twice the long way: the whole circle", ["grid", "--path", "long", "JO01UB", "JO01UB"],
     None, {}, "90 39940\n", None, 0),
    ("grid in statute miles", ["grid", "--units", "mi"], None, {}, "41 4812\n", None, 0),
    ("grid in nautical miles both ways", ["grid", "--units", "nm", "--path", "both"], None, {},
     "41 4182 221 17385\n", None, 0),
    # 4.47 km is 2.78 mi: 3 mi, where the 4 km the window shows would give 2.49 mi, 2.
    ("grid in miles, rounded after converting", ["grid", "--units", "mi", "EM13NA", "EM13NB"], None, {},
     "353 3\n", None, 0),
    ("grid in miles as csv, the unit in the column's name", ["grid", "--units", "mi", "--format", "csv"], None, {},
     "from,to,bearing_degrees,distance_mi,error\nEM13NA,JO01UB,41,4812,\n", None, 0),
    ("grid both ways as tsv", ["grid", "--path", "both", "--format", "tsv"], None, {},
     "from\tto\tbearing_degrees\tdistance_km\tlong_path_bearing_degrees\tlong_path_distance_km\terror\n"
     "EM13NA\tJO01UB\t41\t7744\t221\t32196\t\n", None, 0),
    ("grid the long way as csv", ["grid", "--path", "long", "--format", "csv", "--units", "nm"], None, {},
     "from,to,long_path_bearing_degrees,long_path_distance_nm,error\nEM13NA,JO01UB,221,17385,\n", None, 0),
    ("grid in nautical miles as json keeps the kilometres", ["grid", "--units", "nm", "--format", "json"], None, {},
     lambda out: json.loads(out) == {"from": "EM13NA", "to": "JO01UB", "bearing_degrees": 41, "distance_km": 7744,
                                     "distance_nm": 4182, "long_path_bearing_degrees": 221,
                                     "long_path_distance_km": 32196, "long_path_distance_nm": 17385, "error": None},
     None, 0),
    ("grid in words, in miles", ["grid", "--words", "--units", "mi"], None, {},
     "Bearing 41 degrees, distance 4812 miles; long path 221 degrees, 20006 miles, for EM13NA to JO01UB\n", None, 0),
    ("batch both ways in miles, errors in place", ["grid", "-", "--path", "both", "--units", "mi"],
     "EM13NA JO01UB\nEM13NAX JO01UB\n", {}, "41 4812 221 20006\nerror: 1st Grid: too long!\n",
     "tirvane: line 2: 1st Grid: too long!\n", 1),
    ("grid, an unknown unit", ["grid", "--units", "furlongs"], None, {}, "", USAGE, 2),
    ("grid, an unknown path", ["grid", "--path", "round"], None, {}, "", USAGE, 2),
    ("units belong to the grid", ["table", "--units", "mi"], None, {}, "", USAGE, 2),

    # A position's locator: west-positive longitudes as everywhere in tirvane, or letters.
    ("locator of a position", ["locator", "33.02", "96.875"], None, {}, "EM13NA\n", None, 0),
    ("locator with hemisphere letters", ["locator", "33.02N", "96.875W"], None, {}, "EM13NA\n", None, 0),
    ("locator, letters as words of their own", ["locator", "51.06", "N", "1.708", "E"], None, {}, "JO01UB\n", None, 0),
    ("locator, letters after a space in one word", ["locator", "51.06 N", "1.708 E", "--length", "8"], None, {},
     "JO01UB44\n", None, 0),
    ("locator, a negative latitude as it stands", ["locator", "-33.87", "-151.21", "--length=4"], None, {},
     "QF56\n", None, 0),
    ("locator with the decimal separator named", ["locator", "--decimal-separator", ",", "51,06", "-1,708"], None, {},
     "JO01UB\n", None, 0),
    ("locator as json, the texts as given", ["locator", "33.87S", "151.21E", "--format", "json"], None, {},
     '{"latitude": "33.87S", "longitude": "151.21E", "locator": "QF56OD"}\n', None, 0),
    ("locator as csv", ["locator", "0", "0", "--format", "csv"], None, {},
     "latitude,longitude,locator\n0,0,JJ00AA\n", None, 0),
    ("locator in words", ["locator", "--words", "0", "0"], None, {}, "Locator JJ00AA\n", None, 0),
    ("locator, the North Pole", ["locator", "90", "0"], None, {}, "JR09AX\n", None, 0),
    ("locator beyond the pole", ["locator", "90.5", "0"], None, {}, "",
     "tirvane: latitude '90.5' is beyond the poles (90 S to 90 N)\n", 1),
    ("locator beyond 180", ["locator", "0", "180.001"], None, {}, "",
     "tirvane: longitude '180.001' is beyond 180 degrees (180 E to 180 W)\n", 1),
    ("locator, not a number", ["locator", "north", "0"], None, {}, "",
     "tirvane: 'north' is not a latitude (degrees, north positive, or with N or S)\n", 1),
    ("locator, one coordinate", ["locator", "33.02"], None, {}, "", USAGE, 2),
    ("locator, an odd length", ["locator", "--length", "5", "0", "0"], None, {}, "", USAGE, 2),
    ("locator, no picture", ["locator", "0", "0", "--format", "svg"], None, {}, "", USAGE, 2),
    ("locator reads no batch", ["locator", "-"], None, {}, "", USAGE, 2),
    ("a locator's length belongs to the locator command", ["grid", "--length", "4"], None, {}, "", USAGE, 2),
    ("grid, a locator beginning with '-' after --", ["grid", "--", "-EM13", "JO01UB"], None, {},
     lambda out: out == run_tirvane(["grid", "-"], "-EM13 JO01UB\n", {})[0], None, 0),

    # A batch from standard input: every line answered in order, each bad one also reported.
    ("batch, separators and line ends; a blank line answered blank", ["grid", "-"],
     "EM13NA JO01UB\r\nio91wm,jo01ub\n\n JO01UB\t\tJO01UB \n", {}, "41 7744\n111 137\n\n270 0\n", None, 0),
    ("batch, a byte-order mark and CR CR LF as Windows files have them", ["grid", "-"],
     "\ufeffEM13NA JO01UB\r\r\nio91wm jo01ub\r\n", {}, "41 7744\n111 137\n", None, 0),
    ("batch, bad lines answered in place and reported by number", ["grid", "-"],
     "EM13NA JO01UB\nEM13NAX JO01UB\nCR09TX LA00TA\nAA00\nEM13NA JO01UB IO91WM\nJO01UB JO01UB\n", {},
     "41 7744\nerror: 1st Grid: too long!\nerror: Floating point division by zero.\n"
     "error: expected two locators, found 1\nerror: expected two locators, found 3\n270 0\n",
     "tirvane: line 2: 1st Grid: too long!\n"
     "tirvane: line 3: Floating point division by zero.\n"
     "tirvane: line 4: expected two locators, found 1\n"
     "tirvane: line 5: expected two locators, found 3\n", 1),
    ("batch, each line a freshly opened window", ["grid", "-", "--words"], "EM13NAX JO01UB\nEM13NA JO01UB\n", {},
     "error: 1st Grid: too long!\nBearing 41 degrees, distance 7744 kilometers; long path 221 degrees, 32196 kilometers, for EM13NA to JO01UB\n",
     "tirvane: line 1: 1st Grid: too long!\n", 1),
    ("batch as json", ["grid", "--format", "json", "-"], "EM13NA JO01UB\nio91wm jo01ub\n", {}, json_batch, None, 0),
    ("batch as json, one record a line", ["grid", "--format", "json", "-"], "EM13NA JO01UB\n\nAA00\nio91wm jo01ub\n",
     {}, json_lines_stand_alone, "tirvane: line 3: expected two locators, found 1\n", 1),
    ("batch as json, errors and blank lines in place", ["grid", "--format", "json", "-"], "EM13NAX JO01UB\n \n", {},
     lambda out: json.loads(out) == [{"from": "EM13NAX", "to": "JO01UB", "bearing_degrees": None, "distance_km": None,
                                      "long_path_bearing_degrees": None, "long_path_distance_km": None,
                                      "error": "1st Grid: too long!"}, None],
     "tirvane: line 1: 1st Grid: too long!\n", 1),
    ("batch as csv, an error column", ["grid", "--format", "csv", "-"], "EM13NA,JO01UB\nCR09TX,LA00TA\n,,\nAA00 BB11 CC22\n",
     {}, "from,to,bearing_degrees,distance_km,error\nEM13NA,JO01UB,41,7744,\n"
     "CR09TX,LA00TA,,,Floating point division by zero.\n\nAA00,BB11,,,\"expected two locators, found 3\"\n",
     "tirvane: line 2: Floating point division by zero.\ntirvane: line 4: expected two locators, found 3\n", 1),
    ("batch as tsv, an error column", ["grid", "--format", "tsv", "-"], "JO01UBX io91wm\n", {},
     "from\tto\tbearing_degrees\tdistance_km\terror\nJO01UBX\tIO91WM\t\t\t1st Grid: too long!\n",
     "tirvane: line 1: 1st Grid: too long!\n", 1),
    ("batch, nothing in", ["grid", "-", "--format", "json"], "", {}, "[\n]\n", None, 0),

    # Texts that are not UTF-8, or that would drive a terminal: valid UTF-8 out, escaped on
    # standard error.
    ("grid as json, locators that are not UTF-8", ["grid", b"\xff\xfe", b"EM\xc3", "--format", "json"], None, {},
     lambda out: [json.loads(out)[k] for k in ("from", "to")] == ["\ufffd\ufffd", "EM\ufffd"], None, 0),
    ("batch as json, a line that is not UTF-8", ["grid", "-", "--format", "json"], b"\xff\xfe EM\xc3\n", {},
     lambda out: [json.loads(out)[0][k] for k in ("from", "to")] == ["\ufffd\ufffd", "EM\ufffd"], None, 0),
    ("an escape sequence shown escaped on standard error", ["table", "--lat-a", "\x1b[31mred\x07"], None, {}, "",
     "tirvane: '\\x1b[31mred\\x07' is not a valid floating point value.\n", 1),
    ("bytes that are not UTF-8 in an error message", ["table", "--year", b"20\xff02"], None, {}, "",
     "tirvane: '20\ufffd02' is not a valid integer value.\n", 1),

    # The table's stations from their locators, as Loxbear decodes them: the same as their
    # coordinate texts typed (EM13NA 33.020 96.875, RE78IR -41.270 -174.710, JJ05AB 5.063 -0.042).
    ("table from two locators", ["table", "--grid-a", "EM13NA", "--grid-b", "RE78IR"], None, {},
     table_as_typed(["--lat-a", "33.020", "--lon-a", "96.875", "--lat-b", "-41.270", "--lon-b", "-174.710"]), None, 0),
    ("table from a locator typed small, a tie rounded away from zero", ["table", "--grid-b=jj05ab"], None, {},
     table_as_typed(["--lat-b", "5.063", "--lon-b", "-0.042"]), None, 0),
    ("table from a locator with a comma separator", ["table", "--grid-a", "EM13NA", "--decimal-separator", ",",
                                                    "--lat-b", "-43,83", "--lon-b", "176,5"], None, {},
     table_as_typed(["--lat-a", "33,020", "--lon-a", "96,875", "--lat-b", "-43,83", "--lon-b", "176,5",
                     "--decimal-separator", ","]), None, 0),
    ("table from a four-character locator", ["table", "--grid-a", "EM13", "--format", "csv"], None, {},
     lambda out: out == run_tirvane(["table", "--lat-a", "33.480", "--lon-a", "97.042", "--format", "csv"], None, {})[0],
     None, 0),
    # Civil twilight beside the rows, which stay as they are.
    ("the table with twilight as csv", ["table", "--twilight", "--format", "csv"], None, {},
     lambda out: lines(out)[0] == ",".join(TABLE_COLUMNS + ["station_a_dawn", "station_a_dusk", "station_b_dawn",
                                                            "station_b_dusk"])
     and lines(out)[1] == "1313,0011,2/15,1703,0658,46,1248,0036,1632,0729"
     and [row.rsplit(",", 4)[0] for row in lines(out)[1:]]
     == lines(run_tirvane(["table", "--format", "csv"], None, {})[0])[1:], None, 0),
    ("twilight all night at 63 north in June", ["table", "--twilight", "--format", "json", "--lat-a", "63",
                                                "--lon-a", "-10", "--month", "6", "--day", "18"], None, {},
     lambda out: json.loads(out)[0]["station_a_dawn"] == "no darkness" and json.loads(out)[0]["station_b_dawn"] == "1848",
     None, 0),
    ("twilight goes with a format of columns", ["table", "--twilight"], None, {}, "", USAGE, 2),
    # The sky now at both stations, by the program's clock (2002-02-15T12:00Z unless set).
    ("now at the defaults", ["now"], None, {},
     "Now 1200 UTC: both stations dark until 1313 UTC (1 h 13 min); no grey line in the rest of the table.\n",
     None, 0),
    ("now for a script", ["now", "--format", "json"], None, {},
     lambda out: json.loads(out) == {
         "time": "2002-02-15T12:00Z", "station_a": "night", "station_b": "night", "shared": "both-dark",
         "shared_until": "2002-02-15T13:13Z", "grey_line": None, "next_grey_line": None,
         "next_change": {"station": "a", "to": "twilight", "time": "2002-02-15T12:48Z"},
         "line": "Now 1200 UTC: both stations dark until 1313 UTC (1 h 13 min); no grey line in the rest of the table."},
     None, 0),
    ("now inside a grey-line window", ["now", "--lat-a", "51.5", "--lon-a", "0.1", "--lat-b", "51.5", "--lon-b", "0.1"],
     None, {"TIRVANE_NOW": "2002-11-10T16:30Z"},
     "Now 1630 UTC: both stations dark until 0721 UTC (14 h 51 min); grey line now, station A's dusk with station "
     "B's dusk, until 1651 UTC (21 min).\n", None, 0),
    ("now before one, by locators", ["now", "--grid-a", "io91wm", "--grid-b", "io91wm", "--format", "json"],
     None, {"TIRVANE_NOW": "2002-11-10T12:00Z"},
     lambda out: json.loads(out)["next_grey_line"] == {"kind": "a-dusk-b-dusk", "start": "2002-11-10T16:14Z",
                                                      "end": "2002-11-10T16:51Z"}
     and json.loads(out)["station_a"] == "daylight", None, 0),
    ("now where the sun stays down", ["now", "--lat-a", "89"], None, {}, "",
     "tirvane: the sun neither rises nor sets at one of the stations today: there is no day and night to tell\n", 1),
    ("now writes text or json", ["now", "--format", "csv"], None, {}, "", USAGE, 2),
    ("now takes no date", ["now", "--month", "3"], None, {}, "", USAGE, 2),
    ("now takes no operand", ["now", "EM13NA"], None, {}, "", USAGE, 2),
    # A date not given is today's in UTC, by the program's clock.
    ("a table without a date starts today", ["table"], None, {"TIRVANE_NOW": "2027-01-02T22:14Z"},
     lambda out: lines(out)[0].split()[2] == "1/2" and len(lines(out)) == 32, None, 0),
    ("a month given, the day and year today's", ["table", "--month", "3", "--format", "csv"], None,
     {"TIRVANE_NOW": "2027-01-02T22:14Z"},
     lambda out: out == run_tirvane(["table", "--month", "3", "--day", "2", "--year", "2027", "--format", "csv"],
                                    None, {"TIRVANE_NOW": "2002-02-15"})[0], None, 0),
    ("a clock that is no time", ["grid"], None, {"TIRVANE_NOW": "tomorrow"}, "",
     "tirvane: TIRVANE_NOW is 'tomorrow', not a UTC time such as 2027-01-02T22:14Z or 2027-01-02\n", 2),
    ("a locator Loxbear refuses", ["table", "--grid-a", "EM13NAX"], None, {}, "", "tirvane: --grid-a: too long!\n", 1),
    ("station B's locator refused", ["table", "--grid-b", "JO01UBXY"], None, {}, "", "tirvane: --grid-b: too long!\n", 1),
    ("a locator and the same station's coordinates", ["table", "--grid-a", "EM13NA", "--lon-a", "1"], None, {}, "",
     USAGE, 2),
    ("a locator option belongs to the table", ["grid", "--grid-a", "EM13NA"], None, {}, "", USAGE, 2),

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


def strict_utf8(data, stream):
    """Every output must be UTF-8: anything else compares unequal to every expectation."""
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError as e:
        return f"<{stream} is not UTF-8: {e}>"


def run_tirvane(args, stdin, env):
    stdin = stdin.encode() if isinstance(stdin, str) else (stdin or b"")
    completed = subprocess.run(RUNNER + args, input=stdin, capture_output=True,
                               env={**ENVIRONMENT, **env}, timeout=120)
    return strict_utf8(completed.stdout, "output"), strict_utf8(completed.stderr, "standard error"), completed.returncode


class CoProcess:
    """tirvane grid - as another program drives it: one line written, one line read, never
    waiting more than a few seconds for it."""

    def __init__(self, args, **popen):
        self.process = subprocess.Popen(RUNNER + ["grid", "-"] + args, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=ENVIRONMENT, **popen)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line)
        self.lines.put(None)

    def ask(self, line):
        self.process.stdin.write(line)
        self.process.stdin.flush()
        return self.read()

    def read(self):
        try:
            return self.lines.get(timeout=20)
        except queue.Empty:
            return "<no answer within 20 s>"

    def close(self):
        self.process.stdin.close()
        return self.finish()

    def finish(self):
        self.process.wait(timeout=60)
        rest = []
        while (line := self.read()) is not None and not isinstance(line, str):
            rest.append(line)
        return self.process.returncode, rest, self.process.stderr.read()

    # Used in a with statement: the program is ended whatever the test found.
    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()


def conversation():
    """One pair at a time, bad pairs and a blank line among them: each gets its line while
    standard input is still open."""
    with CoProcess([]) as talk:
        sent = [(b"EM13NA JO01UB\n", b"41 7744\n"), (b"EM13NAX JO01UB\n", b"error: 1st Grid: too long!\n"),
                (b"\n", b"\n"), (b"AA00\n", b"error: expected two locators, found 1\n"),
                (b"CR09TX LA00TA\n", b"error: Floating point division by zero.\n"), (b"JO01UB JO01UB\n", b"270 0\n")]
        answers = [talk.ask(line) for line, _ in sent]
        status, rest, _ = talk.close()
        expected = [answer for _, answer in sent]
        return (answers == expected and rest == [] and status == 1, f"answers {answers}, then {rest}, status {status}")


def conversation_as_json():
    with CoProcess(["--format", "json"]) as talk:
        opening = talk.read()
        first = talk.ask(b"EM13NA JO01UB\n")
        second = talk.ask(b"EM13NA\n")
        status, rest, _ = talk.close()
        ok = (opening == b"[\n" and json.loads(first)["bearing_degrees"] == 41
              and json.loads(second.lstrip(b", "))["error"] == "expected two locators, found 1" and rest == [b"]\n"])
        return ok, f"{opening} {first} {second} {rest} status {status}"


def interrupted():
    """Ctrl+C in a batch: what was answered is there on whole lines, and the status says it."""
    with CoProcess(["--format", "csv"]) as talk:
        header = talk.read()
        answer = talk.ask(b"EM13NA JO01UB\n")
        talk.process.send_signal(signal.SIGINT)
        status, rest, _ = talk.finish()
        windows = "wine" in RUNNER[0]
        ok = (header.startswith(b"from,") and answer == b"EM13NA,JO01UB,41,7744,\n" and rest == []
              and (status != 0 if windows else status == 130))
        return ok, f"{header} {answer} {rest} status {status}"


def full_disk(args, stdin):
    """Standard output on a full disk: the reason on standard error, status 1, and a batch
    stops reading instead of running on."""
    with open("/dev/full", "wb") as full:
        completed = subprocess.run(RUNNER + args, input=stdin, stdout=full, stderr=subprocess.PIPE,
                                   env=ENVIRONMENT, timeout=120)
    err = strict_utf8(completed.stderr, "standard error")
    return (completed.returncode == 1 and err.startswith("tirvane: write error: ") and err.count("\n") == 1,
            f"status {completed.returncode}, standard error {err!r}")


def closed_pipe(ignore_sigpipe):
    """Standard output a pipe whose reader has gone. With SIGPIPE at its default the program
    ends quietly by it, as other filters do (Windows has no such signal: a write error);
    with SIGPIPE ignored the write error is told."""
    reader, writer = os.pipe()
    os.close(reader)
    try:
        completed = subprocess.run(
            RUNNER + ["grid", "-"], input=b"EM13NA JO01UB\n" * 20000, stdout=writer, stderr=subprocess.PIPE,
            env=ENVIRONMENT, timeout=120, restore_signals=False,
            preexec_fn=lambda: signal.signal(signal.SIGPIPE, signal.SIG_IGN if ignore_sigpipe else signal.SIG_DFL))
    finally:
        os.close(writer)
    err = strict_utf8(completed.stderr, "standard error")
    if ignore_sigpipe or "wine" in RUNNER[0]:
        ok = completed.returncode == 1 and err.startswith("tirvane: write error: ")
    else:
        ok = completed.returncode == -signal.SIGPIPE and err == ""
    return ok, f"status {completed.returncode}, standard error {err!r}"


def options_agree():
    """The options --help lists (made from the program's table of options) are those the man
    page describes, with the same defaults, and those the bash completion offers."""
    out, _, _ = run_tirvane(["--help"], None, {})
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
    options = {}
    section = None
    for line in lines(out):
        if line.startswith("tirvane table"):
            section = "table"
        elif line.startswith("tirvane grid"):
            section = "grid"
        elif line.startswith("tirvane locator"):
            section = "locator"
        elif line == "Options:":
            section = "common"
        match = re.match(r"  (--[a-z-]*)(?: [A-Z])?(?:, -[a-z])?  +(.*)", line)
        if match:
            default = re.search(r"\(default ([^)]*)\)", match.group(2))
            options[match.group(1)] = (section, default.group(1) if default else None)
    with open(os.path.join(source, "man", "tirvane.1")) as f:
        man = f.read().split(".SH OPTIONS")[1].split(".SH ")[0]
    entries = {}
    for entry in man.split(".TP\n")[1:]:
        first, _, text = entry.partition("\n")
        for name in re.findall(r"\\-\\-[a-z\\-]*", first.split('"')[0]):
            entries[name.replace("\\-", "-")] = text.replace("\\-", "-")
    with open(os.path.join(source, "completion", "tirvane")) as f:
        completion = f.read()
    def words(variable):
        found = re.search(variable + r'="([^"]*)"', completion)
        return set(found.group(1).split()) if found else set()
    problems = []
    if set(entries) != set(options):
        problems.append(f"man page {sorted(entries)} against --help {sorted(options)}")
    for name, (_, default) in options.items():
        if default and default not in entries.get(name, ""):
            problems.append(f"man page: {name} without its default {default}")
    for section in ("table", "grid", "locator", "common"):
        named = {name for name, (where, _) in options.items() if where == section} - {"--"}
        if words(section + "_options") != named:
            problems.append(f"completion's {section} options {sorted(words(section + '_options'))} against --help "
                            f"{sorted(named)}")
        if not named:
            problems.append(f"--help lists no {section} options")
    return not problems, "; ".join(problems)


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
    # The program's clock, fixed: a table without a date starts on the window's default day.
    ENVIRONMENT["TIRVANE_NOW"] = "2002-02-15T12:00Z"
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
            print(f"FAIL: {name}: tirvane {' '.join(map(str, args))}")
            for problem in problems:
                print(f"      {problem}")
            if callable(want_out):
                print("      output was:\n" + "".join("        " + line + "\n" for line in lines(out)[:6]))
        else:
            passed += 1
            print(f"ok: {name}")
    many = b"EM13NA JO01UB\n" * 200000
    for name, check in [
        ("a co-process gets one line for each line, bad and blank ones too", conversation),
        ("a co-process reads json one record a line", conversation_as_json),
        ("Ctrl+C in a batch", interrupted),
        ("the table to a full disk", lambda: full_disk(["table"], b"")),
        ("a batch to a full disk stops", lambda: full_disk(["grid", "-"], many)),
        ("a closed pipe, SIGPIPE at its default", lambda: closed_pipe(False)),
        ("a closed pipe, SIGPIPE ignored", lambda: closed_pipe(True)),
        ("options, help, man page and completion agree", options_agree),
    ]:
        # Each under a time limit of its own: a batch that held its answers back hangs here.
        result = []
        worker = threading.Thread(target=lambda: result.append(check()), daemon=True)
        worker.start()
        worker.join(timeout=150)
        ok, detail = result[0] if result else (False, "no answer within 150 s")
        if ok:
            passed += 1
            print(f"ok: {name}")
        else:
            failed += 1
            print(f"FAIL: {name}: {detail}")
    print(f"{passed} passed, {failed} failed" + (f", {skipped} skipped" if skipped else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
