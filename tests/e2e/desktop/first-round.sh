#!/usr/bin/env bash
# The real program on a real X server with a real audio server: the chooser appears at its size,
# Begin without a mode shows the alert, a mode click and Begin play sounds that really play and
# are waited for, and a whole round of Simple Recognition played by clicking reaches the results.
# The program runs without any network, and not at all while a key file lies beside its bundle.
#   first-round.sh <program> <folder for the recording and screenshots>
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
source "$(dirname "$0")/../lib/desktop.sh"
refuse_key_file "$program"
start_desktop

parecord -d null.monitor --file-format=wav "$out/played.wav" &
RECORDER_PID=$!

started=$(now_ms)
start_program_offline "$program"
chooser=$(window_sized 440 264) || fail "the chooser did not appear"
echo "first window after $(($(now_ms) - started)) ms"
eval "$(xdotool getwindowgeometry --shell "$chooser")"
[ "$WIDTH" -eq 440 ] || fail "chooser is $WIDTH wide"
import -window root "$out/chooser.png"

# Begin with no mode: the alert, and the chooser stays.
click_in "$chooser" 365 225 264
alert=$(window_sized 425 90) || fail "no alert after Begin without a mode"
import -window root "$out/alert.png"
click_in "$alert" 364 45 90
window_gone "$alert" || fail "OK did not close the alert"

# Simple Recognition, then Begin: the drill window follows once Begin's sound has ended.
click_in "$chooser" 71 110 264
sleep 0.3
begun=$(now_ms)
click_in "$chooser" 365 225 264
drill=$(window_named "Recognition Practice") || fail "no drill window after Begin"
waited=$(($(now_ms) - begun))
echo "Begin waited $waited ms for its sound"
[ "$waited" -ge 250 ] || fail "Begin did not wait for its sound ($waited ms)"
window_gone "$chooser" || fail "the chooser stayed open"
import -window root "$out/drill.png"

# Ten problems: choose the first answer and press Enter; after a wrong answer OK appears where the
# divider was, and a click there confirms it (on a right answer the click lands on the divider).
# Clicks that arrive while the divider still slides are dropped, which on a busy machine can cost
# a turn, so the clicks repeat until the round ends.
for turn in $(seq 1 30); do
    click_in "$drill" 70 346 400
    click_in "$drill" 467 347 400
    sleep 0.9
    xdotool getwindowname "$drill" >/dev/null 2>&1 || break
    [ "$turn" -eq 3 ] && import -window root "$out/drill-later.png"
    click_in "$drill" 467 379 400 || true
    sleep 0.8
    xdotool getwindowname "$drill" >/dev/null 2>&1 || break
done
results=$(window_named "Results") || fail "no results window after ten problems"
import -window root "$out/results.png"
sleep 1.2

kill "$RECORDER_PID"
wait "$RECORDER_PID" 2>/dev/null || true
RECORDER_PID=
peak=$(sox "$out/played.wav" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
echo "loudest sample played: $peak"
awk -v p="$peak" 'BEGIN { exit !(p > 0.1) }' || fail "nothing audible was played"

# Quit from the results window ends the program with status 0.
click_in "$results" 369 222 249
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
