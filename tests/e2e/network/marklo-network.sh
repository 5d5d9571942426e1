#!/bin/bash
# Marklo on the teacher's machine of the private network (see network.sh), the real program on
# the pupil's, both under one private X server: every round played appears in Marklo's table
# and database, malformed datagrams are counted and never stored, hostile names are stored as
# sent, and after SIGKILL a restarted Marklo shows everything it had shown. Then a burst of
# 30 pupils x 20 reports is stored exactly once, in SQLite and, when MARKLO_TEST_POSTGRES names a
# server (tests/marklo/with-postgres.sh starts one), in PostgreSQL.
#
# Usage (as root): marklo-network.sh MARKLO PROGRAM REPORT-SENDER [SCREENSHOT-FOLDER]
# Exits 77 (skipped) when network namespaces cannot be made.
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

    # Hostile names are stored as sent; a malformed datagram is only counted.
    local long
    long=$(printf 'W%.0s' $(seq 10000))
    send send "$ID" '=HYPERLINK("http://x";"y")' 2 7 10 &&
        send send "$ID" $'Tab\there\e[2J' 3 4 10 &&
        send send "$ID" "$long" 4 10 10 &&
        send raw "$ID" 000000ff000001fe41424344 || return 1
    wait_for_shown 5 || return 1
    wait_for_log "ignored a malformed datagram" || return 1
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
    grep -q "showing $shown stored results" "$WORK/marklo.log" || {
        echo "after SIGKILL Marklo shows:"
        grep "showing" "$WORK/marklo.log"
        echo "expected $shown"
        return 1
    }
    send send "$ID" "After the restart" 5 9 10 && wait_for_shown 1 || return 1
    [ "$(db_count "$db")" = $((shown + 1)) ]
}

# burst DATABASE COUNT-QUERY: 30 pupils send 20 reports each within the same 3 seconds, through
# the program's own sending code; Marklo must show and store each exactly once.
burst() {
    local db=$1 pupils=30 reports=20 i k
    start_marklo in_teacher "$WORK/MarkloKeyFile" "$db" || return 1
    # Every sender waits for the same moment, so that starting thirty processes is not measured;
    # each sends its 20 reports within 3 seconds.
    local started=$(($(now_ms) + 2500))
    local senders=()
    for ((i = 1; i <= pupils; i++)); do
        in_pupil "$SENDER" burst "$ID" "Pupil $i" "$reports" 3000 "$started" >/dev/null &
        senders+=($!)
    done
    wait "${senders[@]}" || return 1
    local sent
    sent=$(now_ms)
    wait_for_shown $((pupils * reports)) 180 || return 1
    local last
    last=$(shown_ms $((pupils * reports)))
    sleep 1 # anything repeated would show up by now
    local shown stored distinct
    shown=$(grep -c "shown result" "$WORK/marklo.log")
    stored=$("$2" "SELECT COUNT(*) FROM results")
    distinct=$("$2" "SELECT COUNT(DISTINCT pupil_name) FROM results WHERE pupil_name LIKE 'Pupil %'")
    echo "burst into $db: $((pupils * reports)) reports sent within $((sent - started)) ms;" \
        "the last on screen $((last - started)) ms after the first send;" \
        "shown $shown, stored $stored, distinct $distinct"
    kill "$MARKLO_PID"
    wait "$MARKLO_PID" 2>/dev/null
    [ "$shown" = $((pupils * reports)) ] && [ "$stored" = $((pupils * reports)) ] &&
        [ "$distinct" = $((pupils * reports)) ]
}

sqlite_count() { sqlite3 "$WORK/burst.sqlite" "$1"; }
postgres_count() {
    psql -X -q -t -A -h "$MARKLO_TEST_POSTGRES_SOCKET" -U marklo -d marklo_test -c "$1"
}

case_burst_is_stored_once() {
    write_key_file "$WORK/MarkloKeyFile" "$ID"
    burst "$WORK/burst.sqlite" sqlite_count || return 1
    if [ -z "${MARKLO_TEST_POSTGRES:-}" ]; then
        echo "no PostgreSQL server given: the burst ran against SQLite only"
        return 0
    fi
    postgres_count "DROP TABLE IF EXISTS results, lessons, marklo_schema" >/dev/null 2>&1
    burst "$MARKLO_TEST_POSTGRES" postgres_count
}

WIDTH=0
HEIGHT=0
start_desktop
xprop -root -spy >/dev/null 2>&1 &
DESKTOP_PIDS+=($!)
trap cleanup EXIT
run_cases case_rounds_reach_marklo_and_survive_sigkill case_burst_is_stored_once
