#!/bin/sh
# README's pictures from the command line, made again: tirvane's SVG (the shapes every kit
# draws), drawn by librsvg. Day and night for JO01UB and RF80 from March 1, 2027, seen at
# 0600 UTC that day; the great-circle map of Loxbear's default locators at 2214 UTC on
# January 2, 2027.
# usage: tools/command_line_pictures.sh TIRVANE [FOLDER]
set -e
folder=${2:-docs}
TIRVANE_NOW=2027-03-01T06:00Z "$1" table --format svg --grid-a JO01UB --grid-b RF80 --month 3 --day 1 --year 2027 |
    rsvg-convert --zoom 1.5 --background-color white -o "$folder/day-and-night.png"
"$1" grid EM13NA JO01UB --format svg --time 2027-01-02T22:14Z |
    rsvg-convert --background-color white -o "$folder/great-circle-map.png"
