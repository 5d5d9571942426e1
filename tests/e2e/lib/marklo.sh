# Shared by the end-to-end scripts that run Marklo on the teacher's machine of a private network
# (network.sh or classroom.sh) under the private desktop (desktop.sh).
#
# Set MARKLO and WORK, then source this file.

MARKLO_PID=

# start_marklo RUNNER KEY-FILE DATABASE [ARGS...]: starts Marklo through RUNNER (in_teacher) with
# settings and data of its own under $WORK, and waits until it collects. Its log is
# $WORK/marklo.log, started afresh.
start_marklo() {
    local runner=$1 key=$2 db=$3
    shift 3
    mkdir -p "$WORK/teacher-home"
    local machine
    case $runner in
    in_teacher) machine=(ip netns exec "${TEACHER_NS:-$CLASSROOM_TEACHER}") ;;
    *) return 1 ;;
    esac
    # Emptied here, not by the background job's redirection, which may come after the wait below
    # has read the last run's log.
    : >"$WORK/marklo.log"
    "${machine[@]}" env HOME="$WORK/teacher-home" XDG_CONFIG_HOME="$WORK/teacher-home/config" \
        XDG_DATA_HOME="$WORK/teacher-home/data" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
        QT_LOGGING_RULES="marklo.board.debug=true" \
        "$MARKLO" --key-file "$key" --database "$db" --classroom "Room 4" "$@" \
        >>"$WORK/marklo.log" 2>&1 &
    MARKLO_PID=$!
    STARTED_PIDS+=("$MARKLO_PID")
    wait_for_log "collecting for group" || return 1
}

# wait_for_log TEXT [SECONDS]: waits until Marklo's log holds TEXT.
wait_for_log() {
    local deadline=$((SECONDS + ${2:-30}))
    until grep -q "$1" "$WORK/marklo.log"; do
        if ((SECONDS >= deadline)) || ! kill -0 "$MARKLO_PID" 2>/dev/null; then
            echo "Marklo did not log \"$1\":"
            tail -20 "$WORK/marklo.log"
            return 1
        fi
        sleep 0.01
    done
}

# wait_for_shown N [SECONDS]: waits until this Marklo has shown N new results.
wait_for_shown() {
    local deadline=$((SECONDS + ${2:-60}))
    until [ "$(grep -c "shown result" "$WORK/marklo.log")" -ge "$1" ]; do
        if ((SECONDS >= deadline)) || ! kill -0 "$MARKLO_PID" 2>/dev/null; then
            echo "Marklo showed $(grep -c "shown result" "$WORK/marklo.log") results, expected $1:"
            tail -5 "$WORK/marklo.log"
            return 1
        fi
        sleep 0.002
    done
}

# shown_ms N: when the Nth new result was put on screen, in milliseconds since the epoch.
shown_ms() {
    local when
    when=$(grep "shown result" "$WORK/marklo.log" | sed -n "$1p" | awk '{print $NF}')
    date -d "$when" +%s%3N
}

db_query() { sqlite3 "$1" "$2"; }
db_count() { db_query "$1" "SELECT COUNT(*) FROM results"; }

# screenshot_marklo FOLDER: the class board as it stands.
screenshot_marklo() {
    mkdir -p "$1"
    local window
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Marklo$' | head -n 1)
    [ -n "$window" ] && import -window "$window" "$1/marklo-class-board.png"
}
