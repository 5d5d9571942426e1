#!/usr/bin/env bash
# The collector's burst while the school's PostgreSQL server hangs or is stopped, against the same
# burst with the server left alone (the floor), in one run:
#   sudo bench/database-away.sh [BUILD-FOLDER [PUPILS [REPORTS [AWAY-S]]]]
# Uses tests/e2e/classroom/collector-database-away.sh, which runs every sender and the collector
# in network namespaces of its own, and a server of its own (tests/support/with-postgres.sh).
# Prints, per case, the datagrams the kernel dropped, how many were stored, and the time from the
# server's return (the floor: from the last send) until all were stored.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$top/build}")
pupils=${2:-30}
reports=${3:-20}
away=${4:-10}
for target in tallimo-collector report-sender; do
    TALLIMO_BUILD_TARGETS="$target" "$top/scripts/build.sh" "$build" >/dev/null || exit 1
done
for mode in none freeze stop; do
    echo "== $mode"
    bash "$top/tests/support/with-postgres.sh" bash "$top/tests/e2e/classroom/collector-database-away.sh" \
        "$build/tools/collector/tallimo-collector" "$build/tests/e2e/network/report-sender" \
        "$mode" "$pupils" "$reports" 3000 "$away" | grep -v '^collector: '
done
