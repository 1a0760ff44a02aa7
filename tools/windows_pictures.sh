#!/usr/bin/env bash
# Pictures of both Win32 windows and both error boxes, drawn by Wine on a private X server,
# at 100% and 200% display scaling: docs/windows-<program>[-error]-<scale>.png.
# Usage: tools/windows_pictures.sh BUILD_DIR (a Windows build; needs wine, xvfb, xdotool and
# imagemagick). The keys typed are those a user would type; nothing is drawn differently.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "$1" && pwd)
export WINEDEBUG=-all

# shoot SCALE PROGRAM NAME KEYS...: starts PROGRAM in a Wine desktop, types KEYS (xdotool
# arguments), and saves the screen's top-left part.
shoot() {
    local scale=$1 program=$2 name=$3
    shift 3
    xvfb-run -a -s "-screen 0 1200x1100x24" bash -c '
        wine explorer /desktop=pictures,1200x1100 "$0" & sleep 6
        for keys in "$@"; do xdotool $keys; sleep 1; done
        sleep 2
        import -window root "'"$name"'"
        wineserver -k' "$program" "$@"
}

for scale in 100 200; do
    export WINEPREFIX="$build/pictureprefix-$scale"
    if [ ! -d "$WINEPREFIX" ]; then
        mkdir -p "$WINEPREFIX"
        wine cmd /c exit >/dev/null 2>&1 || true
        cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * scale / 100)) /f >/dev/null 2>&1
        wineserver -k || true
    fi
    almanor="$build/sunrise/app/almanor.exe"
    loxbear="$build/grid/app/loxbear.exe"
    # Almanor after Calculate (four Tabs from the first field, then Space), and with a
    # longitude that is not a number.
    shoot $scale "$almanor" /tmp/almanor.png "key Tab Tab Tab Tab space"
    shoot $scale "$almanor" /tmp/almanor-error.png "key End" "type x" "key Tab Tab Tab Tab space"
    # Loxbear after Calculate, and with two locators whose path divides by zero.
    shoot $scale "$loxbear" /tmp/loxbear.png "key space"
    shoot $scale "$loxbear" /tmp/loxbear-error.png "key Tab" "type CR09TX" "key Tab" "type LA00TA" \
        "key shift+Tab shift+Tab space"
    for picture in almanor almanor-error loxbear loxbear-error; do
        # Only the window and its error box (Wine centres the box on the screen), with a
        # margin of the desktop around them.
        desktop=$(convert "/tmp/$picture.png" -format '%[pixel:p{0,0}]' info:)
        convert "/tmp/$picture.png" -fuzz 1% -trim +repage -bordercolor "$desktop" -border 12 \
            "$here/docs/windows-$picture-$scale.png"
    done
done
ls "$here"/docs/windows-*.png
