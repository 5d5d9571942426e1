#!/usr/bin/env bash
# Installs what is missing, builds the program (not the teacher's tools, nor the tests) and starts
# it. The collector and Marklo build on demand:
#   TALLIMO_BUILD_TARGETS="tallimo-collector marklo" scripts/build.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
TALLIMO_BUILD_TARGETS=VumoTallimo "$top/scripts/build.sh" "$top/build"
program="$top/build/Vumo Tallimo.app/Contents/MacOS/VumoTallimo"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    display=:47
    echo "No display found: starting the program on the virtual display $display (Xvfb)."
    echo "To see it, run this script from a desktop session, or view the virtual display with a"
    echo "VNC server such as x11vnc (x11vnc -display $display)."
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null' EXIT
    sleep 1
    export DISPLAY=$display
fi
"$program"
