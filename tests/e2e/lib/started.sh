# The processes an end-to-end script starts in the background: it appends each one's pid to
# STARTED_PIDS, and stop_started ends them all and waits for them. A pid must be the program's
# own: start it as a plain command (`"${TEACHER[@]}" program &`), not through a shell function,
# whose $! is a subshell that would leave the program running when it is ended.
#
#   end_processes PID...             TERM, then KILL after 5 s; returns once every one is gone
#   end_namespace_processes NS...    the same for every process in these network namespaces,
#                                    which the script must call before it deletes them
#
# Every network namespace a test makes is named with TALLIMO_TEST_NETNS_PREFIX ("tallimo-" when
# run by hand): the suite's last test fails the run on any left behind (tests/leftovers).
STARTED_PIDS=()
TEST_NETNS_PREFIX=${TALLIMO_TEST_NETNS_PREFIX:-tallimo-}

# Whether a process still runs: a zombie, ended but not yet waited for, does not.
_process_runs() {
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

end_processes() {
    local pid alive=("$@") still
    [ $# -gt 0 ] || return 0
    kill -TERM "$@" 2>/dev/null
    for _ in $(seq 100); do
        still=()
        for pid in "${alive[@]}"; do
            _process_runs "$pid" && still+=("$pid")
        done
        alive=("${still[@]}")
        [ ${#alive[@]} -gt 0 ] || break
        sleep 0.05
    done
    [ ${#alive[@]} -eq 0 ] || kill -KILL "${alive[@]}" 2>/dev/null
    # Reaps those that are this shell's children; the others are gone by now.
    for pid in "$@"; do
        wait "$pid" 2>/dev/null
    done
    return 0
}

end_namespace_processes() {
    local ns pids=()
    for ns in "$@"; do
        # shellcheck disable=SC2207
        pids+=($(ip netns pids "$ns" 2>/dev/null))
    done
    end_processes "${pids[@]}"
}

stop_started() {
    end_processes "${STARTED_PIDS[@]}"
    STARTED_PIDS=()
}
