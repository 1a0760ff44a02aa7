#!/usr/bin/env bash
# Draws the application icons from their SVG designs: 32, 64 and 128 pixel PNGs for the
# hicolor theme, 192 and 512 pixel ones for the web site's manifest, the 32x32 16-colour image built into each program, and the Windows icon
# file (16 to 256 pixels, the 16-colour 32x32 image included). The results are committed;
# run this only after changing an SVG (needs librsvg2-bin and imagemagick).
set -euo pipefail
im=$(command -v convert-im6.q16 || command -v convert)
cd "$(dirname "${BASH_SOURCE[0]}")/.."
for app in almanor loxbear; do
    svg="data/icons/org.tirvane.$app.svg"
    for size in 64 128 192 512; do
        rsvg-convert -w "$size" -h "$size" "$svg" -o "data/icons/org.tirvane.$app-$size.png"
    done
    # The 32-pixel image in 16 colours at most, transparency kept.
    rsvg-convert -w 32 -h 32 "$svg" -o /tmp/icon32.png
    "$im" /tmp/icon32.png +dither -colors 15 -define png:color-type=3 "data/icons/org.tirvane.$app-32.png"
    "$im" "data/icons/org.tirvane.$app-32.png" "/tmp/${app}_icon.xpm"
    dir=$([ "$app" = almanor ] && echo sunrise/app || echo grid/app)
    # The XPM is C source: give the array the program's name and make it constant.
    sed -e "s/^static .*\[\] = {/static const char* const ${app}_icon[] = {/" \
        "/tmp/${app}_icon.xpm" > "$dir/${app}_icon.xpm"
    # The Windows icon: every size drawn from the design itself.
    sizes=()
    for size in 16 20 24 32 40 48 64 256; do
        rsvg-convert -w "$size" -h "$size" "$svg" -o "/tmp/icon$size.png"
        "$im" "/tmp/icon$size.png" -depth 8 "rgba:/tmp/icon$size.rgba"
        if [ "$size" = 256 ]; then
            sizes+=("$size:/tmp/icon$size.rgba:png=/tmp/icon$size.png")
        else
            sizes+=("$size:/tmp/icon$size.rgba")
        fi
    done
    "$im" "data/icons/org.tirvane.$app-32.png" -depth 8 rgba:/tmp/icon32-16.rgba
    python3 tools/make_ico.py "data/icons/org.tirvane.$app.ico" "${sizes[@]}" --sixteen /tmp/icon32-16.rgba
done
