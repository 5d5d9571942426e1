# Shared by the scripts in which a classroom (tests/e2e/lib/classroom.sh) sends a burst of score
# reports to the collector on the teacher's machine. Source it after classroom.sh, with WORK set
# to the run's folder; cleanup runs on exit. Start the collector as a plain command,
# "${TEACHER[@]}" "$COLLECTOR" … &, so that COLLECTOR_PID is the collector itself.
#
#   wait_until_collecting PID      true once the collector PID says it waits for results
#   send_burst ID PUPILS REPORTS SPREAD-MS START-MS
#                                  every pupil sends REPORTS reports from START-MS (epoch ms) on
#   wait_for_senders               true when every sender sent all its reports
#   expected_names PUPILS REPORTS  the pupil names of every report sent, sorted
#   CLEANUP_FIRST                  a command that cleanup runs before anything else

SENDER_PIDS=()
COLLECTOR_PID=
CLEANUP_FIRST=:

now_ms() { date +%s%3N; }
fail() {
    echo "FAIL: $*"
    exit 1
}

cleanup() {
    [ "$BASHPID" = "$$" ] || return 0
    $CLEANUP_FIRST
    # shellcheck disable=SC2086
    end_processes "${SENDER_PIDS[@]}" $COLLECTOR_PID
    classroom_remove
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

wait_until_collecting() {
    for _ in $(seq 200); do
        grep -q "Waiting for results" "$WORK/teacher.err" && return 0
        kill -0 "$1" 2>/dev/null || break
        sleep 0.05
    done
    grep -q "Waiting for results" "$WORK/teacher.err" || {
        cat "$WORK/teacher.err"
        return 1
    }
}

send_burst() {
    local id=$1 pupils=$2 reports=$3 spread=$4 start=$5 i
    for ((i = 1; i <= pupils; i++)); do
        on_pupil_n "$i"
        "${PUPIL_N[@]}" "$SENDER" burst "$id" "Pupil $(printf %02d "$i")" "$reports" "$spread" \
            "$start" >"$WORK/pupil$i.out" 2>"$WORK/pupil$i.err" &
        SENDER_PIDS+=($!)
    done
}

wait_for_senders() {
    local status=0 pid
    for pid in "${SENDER_PIDS[@]}"; do
        wait "$pid" || status=1
    done
    SENDER_PIDS=()
    [ "$status" = 0 ] || cat "$WORK"/pupil*.out "$WORK"/pupil*.err | grep -v '^first-send' |
        sort | uniq -c
    return $status
}

expected_names() {
    local i k
    for ((i = 1; i <= $1; i++)); do
        for ((k = 1; k <= $2; k++)); do
            printf 'Pupil %02d #%d\n' "$i" "$k"
        done
    done | sort
}
