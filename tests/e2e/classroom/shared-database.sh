#!/bin/bash
# Two classrooms' Marklos and a headless collector on one subnet and one PostgreSQL database all
# receive every report of a burst: each report must be stored once, and both Marklos must show
# every one live. The first Marklo is on the teacher's machine of a private bridge
# (tests/e2e/lib/classroom.sh); the second Marklo and the collector are on two more machines of
# the same bridge; the remaining machines are the pupils'.
#
# Usage (as root, under tests/support/with-postgres.sh):
#   shared-database.sh MARKLO COLLECTOR REPORT-SENDER [PUPILS [REPORTS]]
# Exits 77 (skipped) when network namespaces cannot be made or no PostgreSQL server is given.
#
# Every program runs inside the network namespaces this script makes (`ip netns exec` through
# TEACHER and on_pupil_n), never in the machine's own network; the namespaces go at the end.
set -uo pipefail

MARKLO=$(realpath "$1")
COLLECTOR=$(realpath "$2")
SENDER=$(realpath "$3")
PUPILS=${4:-10}
REPORTS=${5:-10}
if [ -z "${MARKLO_TEST_POSTGRES:-}" ]; then
    echo "SKIP: no PostgreSQL server given (run under tests/support/with-postgres.sh)"
    exit 77
fi
source "$(dirname "$0")/../lib/marklo-classroom.sh"

ID="Schule-Shared-Burst"
TOTAL=$((PUPILS * REPORTS))
# Machines 1 and 2 of the bridge are the other classroom's teacher and the collector's host.
SECOND_MARKLO=1
COLLECTOR_HOST=2

query() { psql -X -q -t -A -h "$MARKLO_TEST_POSTGRES_SOCKET" -U marklo -d marklo_test -c "$1"; }

shown_by_second() { grep -c "shown result" "$WORK/second.log"; }

start_desktop
trap classroom_cleanup EXIT
trap 'exit 130' INT TERM
if ! classroom_make $((PUPILS + 2)); then
    echo "SKIP: cannot make the classroom's network namespaces here"
    exit 77
fi
classroom_check_isolated || fail "the classroom's namespaces hold unexpected links; nothing was sent"
printf 'Marklo\n%s\n' "$ID" >"$WORK/MarkloKeyFile"

start_marklo in_teacher "$WORK/MarkloKeyFile" "$MARKLO_TEST_POSTGRES" || fail "the first Marklo"
mkdir -p "$WORK/second-home"
on_pupil_n "$SECOND_MARKLO"
"${PUPIL_N[@]}" env HOME="$WORK/second-home" \
    XDG_CONFIG_HOME="$WORK/second-home/config" XDG_DATA_HOME="$WORK/second-home/data" \
    QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 QT_LOGGING_RULES="marklo.board.debug=true" \
    "$MARKLO" --key-file "$WORK/MarkloKeyFile" \
    --database "$MARKLO_TEST_POSTGRES" --classroom "Room 5" >"$WORK/second.log" 2>&1 &
SECOND_PID=$!
STARTED_PIDS+=("$SECOND_PID")
on_pupil_n "$COLLECTOR_HOST"
"${PUPIL_N[@]}" "$COLLECTOR" --count "$TOTAL" --timeout 120 \
    --database "$MARKLO_TEST_POSTGRES" --classroom "Collector" "$ID" \
    >"$WORK/collector.out" 2>"$WORK/collector.err" &
COLLECTOR_PID=$!
STARTED_PIDS+=("$COLLECTOR_PID")
for _ in $(seq 400); do
    grep -q "collecting for group" "$WORK/second.log" &&
        grep -q "Waiting for results" "$WORK/collector.err" && break
    sleep 0.05
done
grep -q "collecting for group" "$WORK/second.log" || fail "the second Marklo did not start"
grep -q "Waiting for results" "$WORK/collector.err" || fail "the collector did not start"

started=$(($(now_ms) + 2000))
senders=()
for ((i = 3; i < PUPILS + 3; i++)); do
    on_pupil_n "$i"
    "${PUPIL_N[@]}" "$SENDER" burst "$ID" "Pupil $(printf %02d "$i")" "$REPORTS" 1000 \
        "$started" >/dev/null &
    senders+=($!)
done
wait "${senders[@]}" || fail "not every pupil sent all its reports"

wait_for_shown "$TOTAL" 120 || fail "the first Marklo did not show every report"
deadline=$((SECONDS + 120))
until [ "$(shown_by_second)" -ge "$TOTAL" ]; do
    ((SECONDS < deadline)) || fail "the second Marklo showed $(shown_by_second) of $TOTAL"
    sleep 0.05
done
wait "$COLLECTOR_PID" || fail "the collector printed $(grep -c , "$WORK/collector.out") of $TOTAL"
sleep 1 # anything stored twice would be there by now

stored=$(query "SELECT COUNT(*) FROM results")
distinct=$(query "SELECT COUNT(DISTINCT report_digest) FROM results")
owners=$(query "SELECT classroom || ':' || COUNT(*) FROM results GROUP BY classroom ORDER BY 1" |
    tr '\n' ' ')
echo "$TOTAL reports received by two Marklos and a collector on one database:" \
    "shown $(grep -c "shown result" "$WORK/marklo.log") and $(shown_by_second)," \
    "printed $(grep -c , "$WORK/collector.out"), stored $stored ($distinct distinct), by $owners"
[ "$stored" = "$TOTAL" ] && [ "$distinct" = "$TOTAL" ] || fail "a report stored twice or lost"
echo "PASS: every report stored once and shown by both classrooms"
