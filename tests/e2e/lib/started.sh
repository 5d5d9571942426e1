# The processes an end-to-end script starts in the background: it appends each one's pid to
# STARTED_PIDS, and stop_started ends them all and waits for them.
STARTED_PIDS=()

stop_started() {
    local pid
    for pid in "${STARTED_PIDS[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${STARTED_PIDS[@]}"; do
        wait "$pid" 2>/dev/null
    done
    STARTED_PIDS=()
}
