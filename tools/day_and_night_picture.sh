#!/bin/sh
# README's picture of day and night, made again: tirvane's SVG (the shapes every kit draws)
# for JO01UB and RF80 from March 1, 2027, seen at 0600 UTC that day, drawn by librsvg.
# usage: tools/day_and_night_picture.sh TIRVANE [OUTPUT]
set -e
TIRVANE_NOW=2027-03-01T06:00Z "$1" table --format svg --grid-a JO01UB --grid-b RF80 --month 3 --day 1 --year 2027 |
    rsvg-convert --zoom 1.5 --background-color white -o "${2:-docs/day-and-night.png}"
