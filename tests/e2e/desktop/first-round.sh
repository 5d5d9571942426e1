#!/usr/bin/env bash
# The real program on a real X server with a real audio server: the chooser appears at its size,
# Begin without a mode shows the alert, neither has title text, a mode click and Begin play
# sounds that really play and are waited for, and a whole round of Simple Recognition played by
# clicking reaches the results.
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
expect_no_title_text "$chooser" chooser
import -window root "$out/chooser.png"

# Begin with no mode: the alert, and the chooser stays.
click_in "$chooser" 365 225 264
alert=$(window_sized 425 90) || fail "no alert after Begin without a mode"
expect_no_title_text "$alert" alert
import -window root "$out/alert.png"
click_in "$alert" 364 45 90
window_gone "$alert" || fail "OK did not close the alert"

# Simple Recognition, then Begin: the drill window follows once Begin's sound has ended.
indicator=$(region_sum "$chooser" 65 100 20 20 264)
click_in "$chooser" 71 110 264
region_changes "$indicator" "$chooser" 65 100 20 20 264 || fail "Simple Recognition was not chosen"
begun=$(now_ms)
click_in "$chooser" 365 225 264
drill=$(window_named "Recognition Practice") || fail "no drill window after Begin"
waited=$(($(now_ms) - begun))
echo "Begin waited $waited ms for its sound"
[ "$waited" -ge 250 ] || fail "Begin did not wait for its sound ($waited ms)"
window_gone "$chooser" || fail "the chooser stayed open"
import -window root "$out/drill.png"

# Ten problems: choose the first answer and press Enter. A right answer counts down the remaining
# questions at once; a wrong one slides the divider away and shows OK in its place, and OK counts
# down and slides it back. After the tenth the drill window closes. Clicks that arrive while the
# divider slides are dropped, so each problem starts once the divider is back where it rests (the
# slide back may start a moment after the count-down), and a step whose click was lost on a busy
# machine (nothing changes within a second) is clicked again.
remaining_line() { region_sum "$drill" 337 11 225 20 400; }
ok_button() { region_sum "$drill" 429 367 76 24 400; }
drill_open() { xdotool getwindowname "$drill" >/dev/null 2>&1; }
counted_down() { ! drill_open || [ "$(remaining_line)" != "$remaining" ]; }
answered() { counted_down || [ "$(ok_button)" != "$divider" ]; }
divider_at_rest() { ! drill_open || [ "$(ok_button)" = "$divider" ]; }
region_settles "$drill" 429 367 76 24 400 || fail "the divider kept moving"
divider=$(ok_button)
for problem in $(seq 1 10); do
    poll_until 10000 divider_at_rest || fail "problem $problem: the divider did not come back"
    drill_open || break
    remaining=$(remaining_line)
    deadline=$((SECONDS + 10))
    until answered; do
        [ $SECONDS -lt $deadline ] || fail "problem $problem: Enter changed nothing"
        click_in "$drill" 70 346 400
        click_in "$drill" 467 347 400
        poll_until 1000 answered || true
    done
    drill_open || break
    [ "$problem" -eq 3 ] && import -window root "$out/drill-later.png"
    if [ "$(remaining_line)" = "$remaining" ]; then
        region_settles "$drill" 429 367 76 24 400 || fail "problem $problem: the divider kept moving"
        deadline=$((SECONDS + 10))
        until counted_down; do
            [ $SECONDS -lt $deadline ] || fail "problem $problem: OK changed nothing"
            click_in "$drill" 467 379 400
            poll_until 1000 counted_down || true
        done
    fi
done
results=$(window_named "Results") || fail "no results window after ten problems"
import -window root "$out/results.png"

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
