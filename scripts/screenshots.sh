#!/usr/bin/env bash
# Re-makes the README's pictures of every window in docs/: it starts the built program on a
# virtual X display, walks through the chooser, the alert, a whole round, the results, Help and
# About, and takes a picture of each window.
#   scripts/screenshots.sh [build folder]     (default: build; run scripts/build.sh first)
# The program runs in a network namespace of its own with no route out, and without a key file.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(readlink -f "${1:-$top/build}")
program="$build/Vumo Tallimo.app/Contents/MacOS/VumoTallimo"
[ -x "$program" ] || { echo "$0: no program at $program; run scripts/build.sh first" >&2; exit 2; }
[ ! -e "$build/MarkloKeyFile" ] || { echo "$0: remove $build/MarkloKeyFile first" >&2; exit 2; }
docs=$top/docs
source "$top/tests/e2e/lib/desktop.sh"

offline=(unshare --net)
[ "$(id -u)" = 0 ] || offline=(unshare --net --map-root-user)
"${offline[@]}" true || fail "cannot make a network namespace (unshare --net)"

start_desktop
"${offline[@]}" "$program" >/dev/null 2>&1 &
PROGRAM_PID=$!

shoot() {
    import -window "$1" "$docs/$2.png"
    echo "docs/$2.png"
}
# Windows open at the top left; one that stays open is moved aside so the next is not hidden.
move_aside() { xdotool windowmove "$1" 700 0; }

chooser=$(window_sized 440 264) || fail "the chooser did not appear"
sleep 0.5
shoot "$chooser" chooser

click_in "$chooser" 365 225 264
alert=$(window_sized 425 90) || fail "no alert after Begin without a mode"
sleep 0.3
shoot "$alert" alert
click_in "$alert" 364 45 90
window_gone "$alert" || fail "OK did not close the alert"

click_in "$chooser" 71 110 264
sleep 0.3
click_in "$chooser" 365 225 264
drill=$(window_named "Recognition Practice") || fail "no drill window after Begin"
sleep 0.5
shoot "$drill" drill
for problem in $(seq 1 10); do
    click_in "$drill" 70 346 400
    click_in "$drill" 467 347 400
    sleep 0.9
    xdotool getwindowname "$drill" >/dev/null 2>&1 || break
    [ "$problem" -eq 1 ] && shoot "$drill" drill-answered
    click_in "$drill" 467 379 400 || true
    sleep 0.8
done
results=$(window_named "Results") || fail "no results window after ten problems"
sleep 1.2
shoot "$results" results

xdotool mousemove --window "$results" 100 100 key ctrl+h
help=$(window_named "Help") || fail "Ctrl+H opened no Help window"
sleep 0.5
shoot "$help" help
move_aside "$help"

click_in "$results" 50 -10 249
sleep 0.5
xdotool key Up Return
about=$(window_named "About") || fail "the Help menu opened no About window"
sleep 0.5
shoot "$about" about
