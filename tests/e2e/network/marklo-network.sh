#!/bin/bash
# Marklo on the teacher's machine of the private network (see network.sh), the real program on
# the pupil's, both under one private X server: every round played appears in Marklo's table
# and database, malformed datagrams are counted and never stored, hostile names are stored as
# sent, and after SIGKILL a restarted Marklo shows everything it had shown. A whole classroom's
# burst is tests/e2e/classroom/marklo-burst.sh.
#
# Usage (as root): marklo-network.sh MARKLO PROGRAM REPORT-SENDER [SCREENSHOT-FOLDER]
# Exits 77 (skipped) when network namespaces cannot be made.
#
# Marklo, the program and the sender run only inside the two network namespaces that network.sh
# makes (`ip netns exec` through in_teacher and in_pupil), never in the machine's own network; the
# key files lie only in a temporary folder, and the namespaces go at the end.
set -uo pipefail

MARKLO=$(realpath "$1")
PROGRAM=$(realpath "$2")
SENDER=$(realpath "$3")
SCREENSHOTS=${4:-}
BUNDLE=$(realpath "$(dirname "$PROGRAM")/../..")
source "$(dirname "$0")/network.sh"
source "$(dirname "$0")/../lib/desktop.sh"
source "$(dirname "$0")/../lib/pupil-program.sh"
source "$(dirname "$0")/../lib/marklo.sh"

ID="Klasse-6a-Marklo"

send() { in_pupil "$SENDER" "$@" >/dev/null; }

case_rounds_reach_marklo_and_survive_sigkill() {
    write_key_file "$WORK/MarkloKeyFile" "$ID"
    local db="$WORK/marklo.sqlite"
    start_marklo in_teacher "$WORK/MarkloKeyFile" "$db" || return 1

    # Two rounds of the real program, each closed with Quit.
    local round
    for round in 1 2; do
        install_program "$ID" && start_program && play_round || return 1
        click_in "$RESULTS" 369 222 249 && wait_for_exit || return 1
        rm -rf "$WORK/pupil-machine"
    done
    wait_for_shown 2 || return 1
    # A key file named on the command line is for that run only; the classroom is kept.
    local settings="$WORK/teacher-home/config/Vumo Tallimo/Marklo.conf"
    if ! grep -q "classroom=Room 4" "$settings" || grep -q "keyFile" "$settings"; then
        echo "Marklo's settings, expected the classroom and no key file:"
        cat "$settings"
        return 1
    fi

    # Hostile names are stored as sent; a malformed datagram is only counted.
    local long
    long=$(printf 'W%.0s' $(seq 10000))
    send send "$ID" '=HYPERLINK("http://x";"y")' 2 7 10 &&
        send send "$ID" $'Tab\there\e[2J' 3 4 10 &&
        send send "$ID" "$long" 4 10 10 &&
        send raw "$ID" 000000ff000001fe41424344 || return 1
    wait_for_shown 5 || return 1
    wait_for_log "dropped a datagram of 12 bytes" || return 1
    [ "$(db_count "$db")" = 5 ] || { echo "the database holds $(db_count "$db") results, expected 5"; return 1; }
    [ "$(db_query "$db" "SELECT COUNT(*) FROM results WHERE pupil_name = 'NoName' AND mode = 1 AND total = 10")" = 2 ] ||
        { echo "the two rounds are not stored as played"; return 1; }
    [ "$(db_query "$db" "SELECT LENGTH(pupil_name) FROM results WHERE mode = 4")" = 10000 ] ||
        { echo "the long name was not stored whole"; return 1; }
    [ "$(db_query "$db" "SELECT COUNT(*) FROM results WHERE pupil_name LIKE '=HYPERLINK%' AND score = 7")" = 1 ] ||
        { echo "the formula name was not stored as sent"; return 1; }

    # Time from handing a report to the sender until its row is on screen.
    local i before after
    : >"$WORK/latency"
    for i in $(seq 10); do
        before=$(now_ms)
        send send "$ID" "Timed $i" 1 5 10 || return 1
        after=$(now_ms)
        wait_for_shown $((5 + i)) || return 1
        echo "$before $after $(shown_ms $((5 + i)))" >>"$WORK/latency"
    done
    awk '{ up = $3 - $1; low = $3 - $2; print up, (low < 0 ? 0 : low) }' "$WORK/latency" |
        sort -n | awk '{ a[NR] = $1; b[NR] = $2 } END {
            printf "send to row on screen: median %d ms from starting the sender, %d ms from its exit\n",
                a[int((NR + 1) / 2)], b[int((NR + 1) / 2)] }'
    [ -n "$SCREENSHOTS" ] && screenshot_marklo "$SCREENSHOTS"

    # SIGKILL: everything shown before is there after the restart.
    local shown
    shown=$(grep -c "shown result" "$WORK/marklo.log")
    kill -9 "$MARKLO_PID"
    wait "$MARKLO_PID" 2>/dev/null
    start_marklo in_teacher "$WORK/MarkloKeyFile" "$db" || return 1
    wait_for_log "showing its newest $shown results" || {
        echo "after SIGKILL Marklo shows:"
        grep "showing" "$WORK/marklo.log"
        echo "expected $shown"
        return 1
    }
    send send "$ID" "After the restart" 5 9 10 && wait_for_shown 1 || return 1
    [ "$(db_count "$db")" = $((shown + 1)) ]
}

start_cases_desktop
run_cases case_rounds_reach_marklo_and_survive_sigkill
