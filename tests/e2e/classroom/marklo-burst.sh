#!/bin/bash
# A whole classroom reports into Marklo at once: PUPILS pupils' machines and the teacher's on one
# bridge (tests/e2e/lib/classroom.sh), Marklo under a private X server on the teacher's. Each
# pupil sends REPORTS score reports within the same few seconds through the program's own
# sending code; Marklo must show and store every one exactly once, in SQLite and, when
# MARKLO_TEST_POSTGRES names a server (tests/support/with-postgres.sh starts one), in PostgreSQL.
# Prints, for each database, the time from the first send to the last row on screen.
#
# Usage (as root): marklo-burst.sh MARKLO REPORT-SENDER [PUPILS [REPORTS [SPREAD-MS]]]
# Exits 77 (skipped) when network namespaces cannot be made.
#
# Marklo and every sender run inside the network namespaces this script makes (`ip netns exec`
# through TEACHER and on_pupil_n), never in the machine's own network; its key file lies only in
# a temporary folder read inside the teacher's namespace, and the namespaces go at the end.
set -uo pipefail

MARKLO=$(realpath "$1")
SENDER=$(realpath "$2")
PUPILS=${3:-30}
REPORTS=${4:-20}
SPREAD_MS=${5:-3000}
source "$(dirname "$0")/../lib/marklo-classroom.sh"

ID="Klasse-6a-Burst"
TOTAL=$((PUPILS * REPORTS))

# burst DATABASE COUNT-QUERY: every pupil sends its reports; Marklo must show and store each once.
burst() {
    local db=$1 i
    start_marklo in_teacher "$WORK/MarkloKeyFile" "$db" || return 1
    # Every sender waits for the same moment, so that starting the processes is not measured.
    local started=$(($(now_ms) + 2500))
    local senders=()
    for ((i = 1; i <= PUPILS; i++)); do
        on_pupil_n "$i"
        "${PUPIL_N[@]}" "$SENDER" burst "$ID" "Pupil $(printf %02d "$i")" "$REPORTS" \
            "$SPREAD_MS" "$started" >/dev/null &
        senders+=($!)
    done
    wait "${senders[@]}" || return 1
    local sent
    sent=$(now_ms)
    wait_for_shown "$TOTAL" 180 || return 1
    local last
    last=$(shown_ms "$TOTAL")
    sleep 1 # anything repeated would show up by now
    local shown stored distinct
    shown=$(grep -c "shown result" "$WORK/marklo.log")
    stored=$("$2" "SELECT COUNT(*) FROM results")
    distinct=$("$2" "SELECT COUNT(DISTINCT pupil_name) FROM results WHERE pupil_name LIKE 'Pupil %'")
    echo "burst into $db: $TOTAL reports from $PUPILS machines sent within $((sent - started)) ms;" \
        "the last on screen $((last - started)) ms after the first send;" \
        "shown $shown, stored $stored, distinct $distinct"
    kill "$MARKLO_PID"
    wait "$MARKLO_PID" 2>/dev/null
    [ "$shown" = "$TOTAL" ] && [ "$stored" = "$TOTAL" ] && [ "$distinct" = "$TOTAL" ]
}

sqlite_count() { sqlite3 "$WORK/burst.sqlite" "$1"; }
postgres_count() {
    psql -X -q -t -A -h "$MARKLO_TEST_POSTGRES_SOCKET" -U marklo -d marklo_test -c "$1"
}

start_desktop
trap classroom_cleanup EXIT
trap 'exit 130' INT TERM
if ! classroom_make "$PUPILS"; then
    echo "SKIP: cannot make the classroom's network namespaces here"
    exit 77
fi
classroom_check_isolated || fail "the classroom's namespaces hold unexpected links; nothing was sent"

printf 'Marklo\n%s\n' "$ID" >"$WORK/MarkloKeyFile"
burst "$WORK/burst.sqlite" sqlite_count || fail "the burst into SQLite"
if [ -z "${MARKLO_TEST_POSTGRES:-}" ]; then
    echo "no PostgreSQL server given: the burst ran against SQLite only"
else
    postgres_count "DROP TABLE IF EXISTS results, lessons, marklo_schema" >/dev/null 2>&1
    burst "$MARKLO_TEST_POSTGRES" postgres_count || fail "the burst into PostgreSQL"
fi
echo "PASS: every report shown and stored exactly once"
