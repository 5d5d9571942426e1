#!/bin/bash
# A classroom's burst while the school's PostgreSQL server is away: PUPILS pupils' machines and the
# teacher's on one bridge (tests/e2e/lib/classroom.sh), the collector storing into the server that
# tests/support/with-postgres.sh started. Just before the first send the server is frozen (SIGSTOP,
# a hung server) or stopped, and it comes back AWAY-S seconds later. Every report must be received
# (the kernel drops none: UdpRcvbufErrors stays 0 in the teacher's namespace), told on the
# collector's error stream while the server is away, and stored exactly once after it returns,
# without a restart. Prints the figures.
#
# "none" leaves the server alone, as the floor that bench/database-away.sh measures against.
#
# Usage (as root): collector-database-away.sh COLLECTOR REPORT-SENDER freeze|stop|none
#                  [PUPILS [REPORTS [SPREAD-MS [AWAY-S]]]]
# Exits 77 (skipped) without such a server or when network namespaces cannot be made.
#
# Every program that sends runs inside the namespaces this script makes (`ip netns exec` through
# TEACHER and on_pupil_n), never in the machine's own network; the namespaces go at the end, after
# every process in them.
set -uo pipefail

COLLECTOR=$(realpath "$1")
SENDER=$(realpath "$2")
MODE=$3
PUPILS=${4:-10}
REPORTS=${5:-30}
SPREAD_MS=${6:-3000}
AWAY_S=${7:-10}
source "$(dirname "$0")/../lib/classroom.sh"

if [ -z "${MARKLO_TEST_POSTGRES_CONTROL:-}" ]; then
    echo "SKIP: needs the PostgreSQL server that tests/support/with-postgres.sh starts"
    exit 77
fi
case "$MODE" in
freeze) BACK=thaw ;;
stop) BACK=start ;;
none) BACK=none ;;
*) echo "usage: $0 COLLECTOR REPORT-SENDER freeze|stop|none [PUPILS [REPORTS [SPREAD-MS [AWAY-S]]]]" >&2; exit 2 ;;
esac

WORK=$(mktemp -d)
source "$(dirname "$0")/../lib/collector-burst.sh"
back_again() { [ "$BACK" = none ] || "$MARKLO_TEST_POSTGRES_CONTROL" "$BACK" >/dev/null 2>&1; }
CLEANUP_FIRST=back_again

query() { psql -X -q -t -A -h "$MARKLO_TEST_POSTGRES_SOCKET" -U marklo -d marklo_test -c "$1"; }
teacher_udp() {
    in_teacher awk -v name="$1" '$1 == "Udp:" {
        if (!column) { for (i = 2; i <= NF; i++) if ($i == name) column = i }
        else { print $column; exit } }' /proc/net/snmp
}

if ! classroom_make "$PUPILS"; then
    echo "SKIP: cannot make the classroom's network namespaces here"
    exit 77
fi
classroom_check_isolated || fail "the classroom's namespaces hold unexpected links; nothing was sent"
query "DROP TABLE IF EXISTS results, lessons, marklo_schema" >/dev/null 2>&1

ID="Klasse-8b-Away"
TOTAL=$((PUPILS * REPORTS))
# The collector's journal goes in this run's own folder. Its time limit is in seconds.
"${TEACHER[@]}" env HOME="$WORK" "$COLLECTOR" --timeout $((AWAY_S + 20)) \
    --database "$MARKLO_TEST_POSTGRES" --classroom "Room 8b" "$ID" \
    >"$WORK/teacher.out" 2>"$WORK/teacher.err" &
COLLECTOR_PID=$!
wait_until_collecting "$COLLECTOR_PID" || fail "the collector did not start"
# The receive buffer the kernel granted the collector's socket (rb in ss's socket memory).
granted=$(in_teacher ss -uamnH 'sport = :5563' | grep -o 'rb[0-9]*' | head -1)

start_at=$(($(now_ms) + 2500))
send_burst "$ID" "$PUPILS" "$REPORTS" "$SPREAD_MS" "$start_at"
sleep 2
[ "$MODE" = none ] || "$MARKLO_TEST_POSTGRES_CONTROL" "$MODE" || fail "could not $MODE the server"
away_at=$(now_ms)
wait_for_senders || fail "not every pupil sent all its reports"
received_by=$(now_ms)
printed_while_away=$(grep -c '' "$WORK/teacher.out")
[ "$MODE" = none ] ||
    sleep "$(awk -v ms=$((away_at + AWAY_S * 1000 - $(now_ms))) 'BEGIN { print (ms > 0 ? ms / 1000 : 0) }')"
[ "$MODE" = none ] || "$MARKLO_TEST_POSTGRES_CONTROL" "$BACK" || fail "could not $BACK the server"
back_at=$(now_ms)
told_while_away=$(grep -c "does not answer\|could not store" "$WORK/teacher.err")

stored=0
for _ in $(seq 300); do
    stored=$(query "SELECT COUNT(*) FROM results WHERE classroom = 'Room 8b'" 2>/dev/null || echo 0)
    [ "$stored" = "$TOTAL" ] && break
    sleep 0.1
done
stored_by=$(now_ms)
kill -TERM "$COLLECTOR_PID" 2>/dev/null
wait "$COLLECTOR_PID"
COLLECTOR_PID=

expected_names "$PUPILS" "$REPORTS" >"$WORK/expected-names"
query "SELECT pupil_name FROM results WHERE classroom = 'Room 8b'" | sort >"$WORK/stored-names"
cut -d, -f1 "$WORK/teacher.out" | sort >"$WORK/printed-names"
dropped=$(teacher_udp RcvbufErrors)

echo "server ${MODE} for ${AWAY_S} s during a burst of $TOTAL reports from $PUPILS machines"
echo "all sent $((received_by - start_at)) ms after the first send; printed while away: $printed_while_away"
echo "catch-up: all stored $((stored_by - back_at)) ms after the server was back (or, left alone, after the last send)"
echo "dropped by the kernel (UdpRcvbufErrors): $dropped; stored: $(grep -c '' "$WORK/stored-names")," \
    "printed $(grep -c '' "$WORK/teacher.out")"
echo "the collector's receive buffer: ${granted#rb} bytes (net.core.rmem_max $(sysctl -n net.core.rmem_max))"
sed 's/^/collector: /' "$WORK/teacher.err"

[ "$dropped" = 0 ] || fail "the kernel dropped $dropped datagrams"
[ "$MODE" = none ] || [ "$told_while_away" -ge 1 ] || fail "the collector did not say that the database was away"
cmp -s "$WORK/expected-names" "$WORK/printed-names" || fail "the output does not hold every report once"
cmp -s "$WORK/expected-names" "$WORK/stored-names" || {
    diff "$WORK/expected-names" "$WORK/stored-names" | head -20
    fail "the database does not hold every report exactly once"
}
echo "PASS: every report received, told and stored exactly once"
