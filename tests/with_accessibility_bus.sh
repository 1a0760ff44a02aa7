#!/usr/bin/env bash
# Runs a test program the way a screen reader meets it: on an X server of its own (Xvfb),
# with a private session bus and the accessibility bus, so that Qt's accessibility bridge is
# active and the program's accessibility events are really sent. (Under the offscreen
# platform Qt drops every accessibility event.)
#   with_accessibility_bus.sh PROGRAM [ARGS...]
# Debian packages: xvfb dbus-daemon at-spi2-core.
set -euo pipefail

if [ -z "${TIRVANE_ON_ACCESSIBILITY_BUS:-}" ]; then
    export TIRVANE_ON_ACCESSIBILITY_BUS=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" \
        dbus-run-session -- "$0" "$@"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
# The bus is there once it answers with its address.
for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1; then
        break
    fi
    sleep 0.05
done

export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset NO_AT_BRIDGE
status=0
"$@" || status=$?
exit "$status"
