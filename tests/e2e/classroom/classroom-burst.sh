#!/bin/bash
# A whole classroom reports at once: PUPILS pupils' machines and the teacher's on one bridge
# (tests/e2e/lib/classroom.sh). Each pupil sends REPORTS score reports within a few seconds
# through the program's own sending code; the collector must record every one exactly once, on
# its output, in its CSV file and in its database (SQLite, or the PostgreSQL server that
# MARKLO_TEST_POSTGRES names, as tests/support/with-postgres.sh sets it). Prints the time from
# the first send to the last record.
#
# Usage (as root): classroom-burst.sh COLLECTOR REPORT-SENDER [PUPILS [REPORTS [SPREAD-MS]]]
# Exits 77 (skipped) when network namespaces cannot be made.
#
# Every program here runs inside the network namespaces this script makes (`ip netns exec` through
# TEACHER and on_pupil_n), never in the machine's own network; the namespaces go at the end.
set -uo pipefail

COLLECTOR=$(realpath "$1")
SENDER=$(realpath "$2")
PUPILS=${3:-30}
REPORTS=${4:-20}
SPREAD_MS=${5:-3000}
source "$(dirname "$0")/../lib/classroom.sh"
WORK=$(mktemp -d)
source "$(dirname "$0")/../lib/collector-burst.sh"

if ! classroom_make "$PUPILS"; then
    echo "SKIP: cannot make the classroom's network namespaces here"
    exit 77
fi
classroom_check_isolated || fail "the classroom's namespaces hold unexpected links; nothing was sent"

if [ -n "${MARKLO_TEST_POSTGRES:-}" ]; then
    DATABASE=$MARKLO_TEST_POSTGRES
    query() { psql -X -q -t -A -h "$MARKLO_TEST_POSTGRES_SOCKET" -U marklo -d marklo_test -c "$1"; }
    query "DROP TABLE IF EXISTS results, lessons, marklo_schema" >/dev/null 2>&1
else
    DATABASE=$WORK/results.sqlite
    query() { sqlite3 "$DATABASE" "$1"; }
fi

ID="Klasse-7c-Burst"
TOTAL=$((PUPILS * REPORTS))
"${TEACHER[@]}" "$COLLECTOR" --count "$TOTAL" --timeout 90 --append-to "$WORK/results.csv" \
    --database "$DATABASE" --classroom "Room 7c" "$ID" >"$WORK/teacher.out" 2>"$WORK/teacher.err" &
COLLECTOR_PID=$!
wait_until_collecting "$COLLECTOR_PID" || fail "the collector did not start"

# Every sender sleeps until the same moment, so that starting thirty processes is not measured.
start_at=$(($(now_ms) + 2500))
send_burst "$ID" "$PUPILS" "$REPORTS" "$SPREAD_MS" "$start_at"
wait_for_senders || fail "not every pupil sent all its reports"
wait "$COLLECTOR_PID"
collector_status=$?
last_record=$(now_ms)
COLLECTOR_PID=
first_send=$(cat "$WORK"/pupil*.out | awk '$1 == "first-send" {print $2}' | sort -n | head -1)

sent=0
for ((i = 1; i <= PUPILS; i++)); do
    sent=$((sent + $(classroom_udp_sent "$i")))
done

expected_names "$PUPILS" "$REPORTS" >"$WORK/expected-names"
cut -d, -f1 "$WORK/teacher.out" | sort >"$WORK/printed-names"
tail -n +2 "$WORK/results.csv" | cut -d, -f1 | sort >"$WORK/csv-names"
query "SELECT pupil_name FROM results WHERE classroom = 'Room 7c' AND sender LIKE '10.214.%'" |
    sort >"$WORK/stored-names"

echo "pupils: $PUPILS, reports each: $REPORTS, datagrams sent: $sent"
echo "records printed: $(grep -c '' "$WORK/teacher.out"), in the CSV file: $(($(grep -c '' "$WORK/results.csv") - 1)), in the database: $(grep -c '' "$WORK/stored-names")"
echo "from the first send to the last record: $((last_record - first_send)) ms"

[ "$collector_status" = 0 ] || {
    tail -5 "$WORK/teacher.err"
    fail "the collector ended with status $collector_status before all $TOTAL records arrived"
}
cmp -s "$WORK/expected-names" "$WORK/printed-names" || {
    diff "$WORK/expected-names" "$WORK/printed-names" | head -20
    fail "the collector's output does not hold every report exactly once"
}
cmp -s "$WORK/expected-names" "$WORK/csv-names" || {
    diff "$WORK/expected-names" "$WORK/csv-names" | head -20
    fail "the CSV file does not hold every report exactly once"
}
cmp -s "$WORK/expected-names" "$WORK/stored-names" || {
    diff "$WORK/expected-names" "$WORK/stored-names" | head -20
    fail "the database does not hold every report exactly once"
}
[ "$(head -n 1 "$WORK/results.csv")" = $'Name,Product,Skill level,Score,Time and date\r' ] ||
    fail "the CSV file has no header line"
# Each record whole: the product, a mode line and a score line in their places.
bad=$(grep -cv '^Pupil [0-9][0-9] #[0-9]*,Vumo Tallimo 2\.2,Skill Level [1-4]: [A-Za-z ]*,You scored \([0-9]\|10\) correct out of 10 questions\.,.' "$WORK/teacher.out")
[ "$bad" = 0 ] || fail "$bad records arrived damaged"
echo "PASS: all $TOTAL reports recorded exactly once"
