#!/bin/bash
# The real program on the pupil's machine of the private network (see network.sh), under its
# own X server and audio server, plays a round by clicking; the collector on the teacher's
# machine must receive exactly the record of the results window as it closes, once, and nothing
# when collection is off or the key file is damaged.
#
# Usage (as root): program-report-network.sh COLLECTOR PROGRAM
# Exits 77 (skipped) when network namespaces cannot be made.
set -uo pipefail

COLLECTOR=$(realpath "$1")
PROGRAM=$(realpath "$2")
BUNDLE=$(realpath "$(dirname "$PROGRAM")/../..")
source "$(dirname "$0")/network.sh"
source "$(dirname "$0")/../lib/desktop.sh"
source "$(dirname "$0")/../lib/pupil-program.sh"

# stop_teacher SENT-BEFORE EXPECTED: once the program has ended, everything it sent is on the
# teacher's machine; waits for the collector to print the EXPECTED reports, stops it, and checks
# that the pupil's machine sent EXPECTED UDP datagrams in all.
stop_teacher() {
    wait_for_lines "$WORK/teacher.out" "$2" || true # the checks that follow say what is missing
    stop_collector teacher
    local sent=$(($(udp_sent_by_pupil) - $1))
    if [ "$sent" != "$2" ]; then
        echo "the pupil's machine sent $sent UDP datagrams, expected $2"
        return 1
    fi
}

# expect_one_report NAME FROM-MS TO-MS: the collector printed exactly one line, the record of a
# round of Simple Recognition by NAME, closed between FROM-MS and TO-MS.
expect_one_report() {
    local out="$WORK/teacher.out" lines
    lines=$(grep -c '' "$out")
    if [ "$lines" != 1 ]; then
        echo "the collector printed $lines lines, expected 1:"
        cat -A "$out"
        return 1
    fi
    local line prefix score_line time_and_date
    line=$(head -n 1 "$out")
    prefix="$(csv_field "$1"),Vumo Tallimo 2.2,$(mode_line 1),"
    score_line=${line#"$prefix"}
    time_and_date=${score_line#*,}
    score_line=${score_line%%,*}
    if [ "${line:0:${#prefix}}" != "$prefix" ] || [ "${line: -1}" != $'\r' ] ||
        ! [[ $score_line =~ ^You\ scored\ ([0-9]|10)\ correct\ out\ of\ 10\ questions\.$ ]]; then
        echo "not the record of the round:"
        cat -A "$out"
        return 1
    fi
    local second closed=
    for ((second = $2 / 1000; second <= ($3 + 999) / 1000; second++)); do
        [ "${time_and_date%$'\r'}" = "$(time_and_date_at "$second")" ] && closed=1
    done
    if [ -z "$closed" ]; then
        echo "the time and date \"${time_and_date%$'\r'}\" is not the moment the window closed"
        return 1
    fi
    echo "received: ${line%$'\r'}"
}

# The pupil types a name with a comma and an apostrophe and presses More Practice: the record
# arrives once, as the window closes; quitting from the next chooser sends nothing more.
case_more_practice_sends_the_record() {
    # Typed through the X server: xdotool cannot type letters outside Xvfb's keymap reliably (it
    # remaps a spare key for each and sometimes loses one), so accented names are covered by the
    # widget and record tests instead.
    local id="Klasse-5b-Tallimo" name="Zoe O'Neill, 4b"
    install_program "$id" || return 1
    start_collector in_teacher teacher --timeout 120 "$id" || return 1
    local sent_before
    sent_before=$(udp_sent_by_pupil)
    start_program && play_round || return 1
    click_in "$RESULTS" 161 219 249 && xdotool type --delay 20 "$name" || return 1
    # More Practice waits for the chime (1.1 s) that opened the window; let it end so that the
    # time measured is the window's own way from the button to the network. The pointer waits
    # on the button, so that only the click itself lies between the two clocks.
    eval "$(xdotool getwindowgeometry --shell "$RESULTS")"
    xdotool mousemove --window "$RESULTS" 369 $((187 + HEIGHT - 249)) || return 1
    local chime_left=$((RESULTS_SEEN + 1300 - $(now_ms)))
    ((chime_left > 0)) && sleep "$((chime_left / 1000)).$(printf '%03d' $((chime_left % 1000)))"
    local pressed arrived
    pressed=$(now_ms)
    xdotool click --delay 0 1 || return 1
    arrived=$(
        until [ -s "$WORK/teacher.out" ]; do
            [ $(($(now_ms) - pressed)) -lt 10000 ] || exit 1
            sleep 0.002
        done
        now_ms
    ) || {
        echo "no report reached the collector after More Practice"
        return 1
    }
    echo "from More Practice to the report at the collector: $((arrived - pressed)) ms"
    quit_from_chooser && wait_for_exit || return 1
    stop_teacher "$sent_before" 1 && expect_one_report "$name" "$pressed" "$arrived"
}

# quit_sends_the_record_for KEY-FILE-ID COLLECTOR-ID: Quit in the results window closes it
# through its close handler: one report, before the end. The name field is left empty.
quit_sends_the_record_for() {
    install_program "$1" || return 1
    start_collector in_teacher teacher --timeout 120 "$2" || return 1
    local sent_before
    sent_before=$(udp_sent_by_pupil)
    start_program && play_round || return 1
    local pressed
    pressed=$(now_ms)
    click_in "$RESULTS" 369 222 249 && wait_for_exit || return 1
    stop_teacher "$sent_before" 1 && expect_one_report "NoName" "$pressed" "$(now_ms)"
}

case_quit_sends_the_record() {
    quit_sends_the_record_for "Klasse-5b-Quit" "Klasse-5b-Quit"
}

# A key file written by hand in Latin-1 (the byte E4 for "ä") reaches the collector that
# listens for the same id typed in UTF-8.
case_latin1_key_file_sends_to_its_group() {
    quit_sends_the_record_for $'Klasse-\xe4' "Klasse-ä"
}

# A damaged key file leaves collection off, and the program says why in one line.
case_damaged_key_file_says_why() {
    install_program || return 1
    printf 'Marklo\nKlasse\0-4b\n' >"$WORK/pupil-machine/MarkloKeyFile"
    local sent_before
    sent_before=$(udp_sent_by_pupil)
    start_program && quit_from_chooser && wait_for_exit || return 1
    local said
    said=$(grep 'MarkloKeyFile' "$WORK/program.log")
    if [ "$(grep -c '' <<<"$said")" != 1 ] || [[ $said != *"score collection is off"*"NUL byte"* ]]; then
        echo "the program did not say why collection is off:"
        cat -A "$WORK/program.log"
        return 1
    fi
    echo "said: $said"
    local sent=$(($(udp_sent_by_pupil) - sent_before))
    if [ "$sent" != 0 ]; then
        echo "the pupil's machine sent $sent UDP datagrams with a damaged key file"
        return 1
    fi
}

# Without a key file the results window has no name field and More Practice stands beside Quit;
# neither the round, More Practice nor quitting sends anything from the pupil's machine.
case_collection_off_sends_nothing() {
    install_program || return 1
    start_collector in_teacher teacher --timeout 120 "Klasse-5b-Off" || return 1
    local sent_before
    sent_before=$(udp_sent_by_pupil)
    start_program && play_round || return 1
    click_in "$RESULTS" 222 222 249 || return 1
    quit_from_chooser && wait_for_exit || return 1
    stop_teacher "$sent_before" 0 || return 1
    if [ -s "$WORK/teacher.out" ]; then
        echo "a report arrived with collection off:"
        cat -A "$WORK/teacher.out"
        return 1
    fi
}

start_cases_desktop
run_cases \
    case_more_practice_sends_the_record \
    case_quit_sends_the_record \
    case_latin1_key_file_sends_to_its_group \
    case_damaged_key_file_says_why \
    case_collection_off_sends_nothing
