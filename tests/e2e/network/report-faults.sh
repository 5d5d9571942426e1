#!/bin/bash
# Faults around the score report on a real, private network (see network.sh): the port taken by
# a program that does not share it, no multicast route, no collector, and a collector restarted
# in the middle of a lesson. The real results window must close at once every time; every report
# sent while a collector runs must arrive.
#
# Usage (as root): report-faults.sh COLLECTOR REPORT-SENDER RESULTS-LEAVER
# Exits 77 (skipped) when network namespaces cannot be made.
set -uo pipefail

COLLECTOR=$(realpath "$1")
SENDER=$(realpath "$2")
LEAVER=$(realpath "$3")
source "$(dirname "$0")/network.sh"

# leave_results ID NAME more|quit: the results window on the pupil's machine, left that way; it
# must close within a second of the click (More Practice first waits for its sounds).
leave_results() {
    local out limit=1000
    [ "$3" = more ] && limit=2500
    out=$(in_pupil "$LEAVER" "$1" "$2" "$3" 2>>"$WORK/leaver.err") || {
        echo "the results window did not close normally ($3):"
        cat "$WORK/leaver.err"
        return 1
    }
    local ms=${out##*after }
    ms=${ms%% ms}
    echo "  $3: $out"
    ((ms <= limit)) || {
        echo "the results window took $ms ms to close"
        return 1
    }
}

# expect_names LABEL NAME...: the collector LABEL printed exactly these names, in this order.
expect_names() {
    local label=$1
    shift
    local got expected
    got=$(cut -d, -f1 "$WORK/$label.out")
    expected=$(printf '%s\n' "$@")
    [ "$got" = "$expected" ] || {
        echo "collector $label printed:"
        cat "$WORK/$label.out"
        echo "expected the names: $*"
        return 1
    }
}

# Another program holds port 5563 without sharing it: nothing can be sent, the window closes.
case_port_held_by_another_program() {
    local id="class-4b-port"
    start_collector in_teacher teacher --timeout 30 "$id" || return 1
    # A plain command, not through the function, so that $! is the holder itself.
    "${PUPIL[@]}" "$SENDER" hold-port 5563 >"$WORK/holder.out" 2>&1 &
    local holder=$!
    STARTED_PIDS+=("$holder")
    for _ in $(seq 100); do
        grep -q holding "$WORK/holder.out" && break
        sleep 0.05
    done
    grep -q holding "$WORK/holder.out" || {
        echo "the port holder did not start:"
        cat "$WORK/holder.out"
        return 1
    }
    local before
    before=$(udp_sent_by_pupil)
    leave_results "$id" "Port Quit" quit && leave_results "$id" "Port More" more || return 1
    kill -0 "$holder" || {
        echo "the program holding the port ended"
        return 1
    }
    sleep 0.3
    [ "$(udp_sent_by_pupil)" = "$before" ] && [ ! -s "$WORK/teacher.out" ] || {
        echo "something was sent through a port another program holds"
        return 1
    }
}

# No multicast route on the pupil's machine: the group cannot be joined; the window closes.
case_no_multicast_route() {
    local id="class-4b-route"
    ip -n "$PUPIL_NS" route del 224.0.0.0/4 dev "$PUPIL_IF" || return 1
    local before
    before=$(udp_sent_by_pupil)
    leave_results "$id" "Route Quit" quit && leave_results "$id" "Route More" more
    local status=$?
    ip -n "$PUPIL_NS" route add 224.0.0.0/4 dev "$PUPIL_IF" || return 1
    ((status == 0)) || return 1
    [ "$(udp_sent_by_pupil)" = "$before" ] || {
        echo "a report left a machine without a multicast route"
        return 1
    }
}

# Nobody collects: the reports go out and are lost, as documented; nothing waits for an answer.
case_no_collector() {
    local id="class-4b-nobody" before
    before=$(udp_sent_by_pupil)
    leave_results "$id" "Nobody Quit" quit && leave_results "$id" "Nobody More" more || return 1
    [ $(($(udp_sent_by_pupil) - before)) = 2 ] || {
        echo "expected two reports to go out"
        return 1
    }
}

# The teacher restarts the collector mid-lesson: what is sent while one runs arrives, in order,
# and the CSV file gets one header and every record.
case_collector_restarted() {
    local id="class-4b-restart" k
    start_collector in_teacher first --append-to "$WORK/results.csv" "$id" || return 1
    for k in 1 2 3; do
        in_pupil "$SENDER" send "$id" "Before $k" 1 "$k" 10 >/dev/null 2>>"$WORK/sender.err" || return 1
    done
    leave_results "$id" "Before Window" quit || return 1
    wait_for_lines "$WORK/first.out" 4 || true # expect_names below says what is missing
    stop_collector first
    in_pupil "$SENDER" send "$id" "While Down" 1 0 10 >/dev/null 2>>"$WORK/sender.err" || return 1
    leave_results "$id" "Window While Down" more || return 1
    start_collector in_teacher second --count 4 --timeout 30 --append-to "$WORK/results.csv" "$id" ||
        return 1
    for k in 1 2 3; do
        in_pupil "$SENDER" send "$id" "After $k" 2 "$k" 10 >/dev/null 2>>"$WORK/sender.err" || return 1
    done
    leave_results "$id" "After Window" more || return 1
    finish_collector second 0 || return 1
    expect_names first "Before 1" "Before 2" "Before 3" "Before Window" &&
        expect_names second "After 1" "After 2" "After 3" "After Window" || return 1
    local csv
    csv=$(cut -d, -f1 "$WORK/results.csv" | tr -d '\r' | tr '\n' '|')
    [ "$csv" = "Name|Before 1|Before 2|Before 3|Before Window|After 1|After 2|After 3|After Window|" ] || {
        echo "the CSV file holds: $csv"
        return 1
    }
}

run_cases case_port_held_by_another_program case_no_multicast_route case_no_collector \
    case_collector_restarted
