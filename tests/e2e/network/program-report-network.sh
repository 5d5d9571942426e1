#!/bin/bash
# The real program on the pupil's machine of the private network (see network.sh), under its
# own X server and audio server, plays a round by clicking; the collector on the teacher's
# machine must receive exactly the record of the results window as it closes, and nothing when
# collection is off.
#
# Usage (as root): program-report-network.sh COLLECTOR PROGRAM
# Exits 77 (skipped) when network namespaces cannot be made.
set -uo pipefail

COLLECTOR=$(realpath "$1")
PROGRAM=$(realpath "$2")
BUNDLE=$(realpath "$(dirname "$PROGRAM")/../..")
source "$(dirname "$0")/network.sh"
source "$(dirname "$0")/../lib/desktop.sh"

SIMPLE_RECOGNITION="Skill Level 1: Simple Recognition"

# install_program [PROGRAM-ID]: copies the bundle into a folder of its own, the pupil's machine,
# with a key file beside it when a program id is given. The build tree never holds a key file.
install_program() {
    local folder="$WORK/pupil-machine"
    mkdir -p "$folder" && cp -a "$BUNDLE" "$folder/" || return 1
    if [ $# -gt 0 ]; then
        write_key_file "$folder/MarkloKeyFile" "$1"
    fi
    INSTALLED_PROGRAM="$folder/$(basename "$BUNDLE")/Contents/MacOS/$(basename "$PROGRAM")"
}

# Starts the installed program on the pupil's machine and waits for its chooser.
start_program() {
    # A plain command, not in_pupil, so that $! is the program itself.
    "${PUPIL[@]}" "$INSTALLED_PROGRAM" >"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    STARTED_PIDS+=("$PROGRAM_PID")
    CHOOSER=$(window_sized 440 264) || {
        echo "the chooser did not appear:"
        cat "$WORK/program.log"
        kill -0 "$PROGRAM_PID" 2>/dev/null && echo "DEBUG still running" || { wait $PROGRAM_PID; echo "DEBUG status $?"; }
        xdotool search --classname VumoTallimo | while read w; do xwininfo -id $w | grep -E "geometry|Map State|xwininfo"; done
        return 1
    }
    # It has read its key file by now and sends only when a results window closes.
    if [ "$(ip netns identify "$PROGRAM_PID")" != "$PUPIL_NS" ]; then
        kill -9 "$PROGRAM_PID"
        echo "the program is not running on the pupil's machine"
        return 1
    fi
}

# Plays a round of Simple Recognition, always taking the first answer, and sets RESULTS to the
# results window. The program drops clicks that arrive while the divider slides, so the clicks
# simply repeat until the results window is shown, whatever the pace of the machine.
play_round() {
    click_in "$CHOOSER" 71 110 264 && click_in "$CHOOSER" 365 225 264 || return 1
    local drill
    drill=$(window_named "Recognition Practice") || {
        echo "no drill window after Begin"
        return 1
    }
    # One xdotool run per problem: the first answer, Enter, and after the wrong-answer slide OK
    # (after a right answer that click lands on the divider), then the slide back.
    eval "$(xdotool getwindowgeometry --shell "$drill")"
    local menu=$((HEIGHT - 400))
    local answer=(mousemove --window "$drill" 70 $((346 + menu)) click --delay 0 1)
    local enter=(mousemove --window "$drill" 467 $((347 + menu)) click --delay 0 1)
    local ok=(mousemove --window "$drill" 467 $((379 + menu)) click --delay 0 1)
    local deadline=$((SECONDS + 90))
    while [ $SECONDS -lt $deadline ]; do
        RESULTS=$(xdotool search --onlyvisible --name '^Results$' 2>/dev/null | head -n 1)
        [ -n "$RESULTS" ] && return 0
        kill -0 "$PROGRAM_PID" 2>/dev/null || break
        echo "DEBUG $(date +%T.%N) attempt" >&2
        xdotool "${answer[@]}" "${enter[@]}" sleep $S1 "${ok[@]}" sleep $S2 2>/dev/null || sleep 0.1
    done
    echo "no results window after the round:"
    cat "$WORK/program.log"
    return 1
}

# wait_for_exit SECONDS: waits for the program to end and checks it ended with status 0.
wait_for_exit() {
    local deadline=$((SECONDS + $1))
    while kill -0 "$PROGRAM_PID" 2>/dev/null; do
        if [ $SECONDS -ge $deadline ]; then
            echo "the program did not end"
            return 1
        fi
        sleep 0.05
    done
    wait "$PROGRAM_PID"
    local status=$?
    if [ "$status" != 0 ]; then
        echo "the program ended with status $status:"
        cat "$WORK/program.log"
        return 1
    fi
}

# arrival_ms LABEL SINCE-MS: how long after SINCE-MS the collector printed its first line.
arrival_ms() {
    local deadline=$((SECONDS + 10))
    until [ -s "$WORK/$1.out" ]; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.005
    done
    echo $(($(now_ms) - $2))
}

# expect_one_report LABEL NAME: the collector printed exactly one line, the record of a round of
# Simple Recognition by NAME.
expect_one_report() {
    local out="$WORK/$1.out" lines
    lines=$(grep -c $'\r$' "$out")
    if [ "$lines" != 1 ]; then
        echo "the collector printed $lines lines, expected 1:"
        cat -A "$out"
        return 1
    fi
    local line prefix score_line time_and_date
    line=$(head -n 1 "$out")
    prefix="$(csv_field "$2"),Vumo Tallimo 2.2,$SIMPLE_RECOGNITION,"
    score_line=${line#"$prefix"}
    time_and_date=${score_line#*,}
    score_line=${score_line%%,*}
    if [ "${line:0:${#prefix}}" != "$prefix" ] ||
        ! [[ $score_line =~ ^You\ scored\ ([0-9]|10)\ correct\ out\ of\ 10\ questions\.$ ]] ||
        ! [[ $time_and_date =~ ^[^,\"]*[0-9][^,\"]*\ [^,\"]*[0-9][^,\"]*$'\r'$ ]]; then
        echo "not the record of the round:"
        cat -A "$out"
        return 1
    fi
    echo "received: ${line%$'\r'}"
}

# The pupil types a name with a comma and accented letters and presses More Practice: the record
# arrives once, as the window closes; quitting from the next chooser sends nothing more.
case_more_practice_sends_the_record() {
    local id="Klasse-5b-Tallimo" name="Zoë Müller, 4b"
    install_program "$id" || return 1
    start_collector in_teacher teacher --timeout 120 "$id" || return 1
    local sent_before
    sent_before=$(udp_sent_by_pupil)
    echo "DEBUG $(date +%T.%N) start" >&2
    start_program || return 1
    echo "DEBUG $(date +%T.%N) chooser" >&2
    play_round || return 1
    echo "DEBUG $(date +%T.%N) results" >&2
    click_in "$RESULTS" 161 219 249 && xdotool type --delay 20 "$name" || return 1
    local pressed took
    pressed=$(now_ms)
    click_in "$RESULTS" 369 187 249 || return 1
    took=$(arrival_ms teacher "$pressed") || {
        echo "no report reached the collector after More Practice"
        return 1
    }
    echo "from More Practice to the report at the collector: $took ms"
    CHOOSER=$(window_sized 440 264) || {
        echo "no chooser after More Practice"
        return 1
    }
    # The program is gone before the keys are released, which xdotool reports as an X error.
    xdotool key --window "$CHOOSER" ctrl+q 2>/dev/null
    wait_for_exit 10 || return 1
    sleep 0.3
    stop_collector teacher
    expect_one_report teacher "$name" || return 1
    local sent=$(($(udp_sent_by_pupil) - sent_before))
    [ "$sent" = 1 ] || {
        echo "the pupil's machine sent $sent UDP datagrams, expected 1"
        return 1
    }
}

# Quit in the results window closes it through its close handler: one report, before the end.
case_quit_sends_the_record() {
    local id="Klasse-5b-Quit"
    install_program "$id" || return 1
    start_collector in_teacher teacher --timeout 120 "$id" || return 1
    local sent_before
    sent_before=$(udp_sent_by_pupil)
    echo "DEBUG $(date +%T.%N) start" >&2
    start_program || return 1
    echo "DEBUG $(date +%T.%N) chooser" >&2
    play_round || return 1
    echo "DEBUG $(date +%T.%N) results" >&2
    click_in "$RESULTS" 369 222 249 || return 1
    wait_for_exit 10 || return 1
    sleep 0.3
    stop_collector teacher
    expect_one_report teacher "NoName" || return 1
    local sent=$(($(udp_sent_by_pupil) - sent_before))
    [ "$sent" = 1 ] || {
        echo "the pupil's machine sent $sent UDP datagrams, expected 1"
        return 1
    }
}

# Without a key file the results window shows the time instead of the name field, and neither
# More Practice nor quitting sends anything at all from the pupil's machine.
case_collection_off_sends_nothing() {
    local id="Klasse-5b-Off"
    install_program || return 1
    start_collector in_teacher teacher --timeout 120 "$id" || return 1
    local sent_before
    sent_before=$(udp_sent_by_pupil)
    echo "DEBUG $(date +%T.%N) start" >&2
    start_program || return 1
    echo "DEBUG $(date +%T.%N) chooser" >&2
    play_round || return 1
    echo "DEBUG $(date +%T.%N) results" >&2
    click_in "$RESULTS" 222 222 249 || return 1
    CHOOSER=$(window_sized 440 264) || {
        echo "no chooser after More Practice"
        return 1
    }
    # The program is gone before the keys are released, which xdotool reports as an X error.
    xdotool key --window "$CHOOSER" ctrl+q 2>/dev/null
    wait_for_exit 10 || return 1
    sleep 1
    stop_collector teacher
    if [ -s "$WORK/teacher.out" ]; then
        echo "a report arrived with collection off:"
        cat -A "$WORK/teacher.out"
        return 1
    fi
    local sent=$(($(udp_sent_by_pupil) - sent_before))
    [ "$sent" = 0 ] || {
        echo "the pupil's machine sent $sent UDP datagrams with collection off"
        return 1
    }
}

start_desktop
trap cleanup EXIT
run_cases \
    case_more_practice_sends_the_record \
    case_quit_sends_the_record \
    case_collection_off_sends_nothing
