# Shared by the network end-to-end scripts that run the real program on the pupil's machine of
# the private network (network.sh) under the private desktop (desktop.sh): installs it there,
# starts it, plays a round of Simple Recognition by clicking and quits it.
#
# Set PROGRAM and BUNDLE, source network.sh and desktop.sh, then this file.

# install_program [PROGRAM-ID]: copies the bundle into a folder of its own, the pupil's machine,
# with a key file beside it when a program id is given. The build tree never holds a key file.
install_program() {
    local folder="$WORK/pupil-machine"
    mkdir -p "$folder" && cp -a "$BUNDLE" "$folder/" || return 1
    if [ $# -gt 0 ]; then
        write_key_file "$folder/MarkloKeyFile" "$1"
    fi
    INSTALLED_PROGRAM="$folder/$(basename "$BUNDLE")/Contents/MacOS/$(basename "$PROGRAM")"
}

# The time and date of a record in the short formats of the program's locale, C.UTF-8.
time_and_date_at() { LC_ALL=C.UTF-8 date -d "@$1" '+%H:%M:%S %-d %b %Y'; }

# Starts the installed program on the pupil's machine and waits for its chooser.
start_program() {
    # A plain command, not in_pupil, so that $! is the program itself.
    "${PUPIL[@]}" LC_ALL=C.UTF-8 LANG=C.UTF-8 "$INSTALLED_PROGRAM" >"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    STARTED_PIDS+=("$PROGRAM_PID")
    CHOOSER=$(window_sized 440 264) || {
        echo "the chooser did not appear:"
        cat "$WORK/program.log"
        return 1
    }
    # It has read its key file by now and sends only when a results window closes.
    if [ "$(ip netns identify "$PROGRAM_PID")" != "$PUPIL_NS" ]; then
        kill -9 "$PROGRAM_PID"
        echo "the program is not running on the pupil's machine"
        return 1
    fi
}

# Plays a round of Simple Recognition, always taking the first answer, and sets RESULTS to the
# results window and RESULTS_SEEN to when it was found. The program drops clicks that arrive
# while the divider slides, so the clicks simply repeat until the results window is shown.
play_round() {
    click_in "$CHOOSER" 71 110 264 && click_in "$CHOOSER" 365 225 264 || return 1
    local drill
    drill=$(window_named "Recognition Practice") || {
        echo "no drill window after Begin"
        return 1
    }
    # One xdotool run per problem: the first answer and Enter; after the slide that follows a
    # wrong answer OK, which after a right answer lands on the divider; then the slide back.
    eval "$(xdotool getwindowgeometry --shell "$drill")"
    local menu=$((HEIGHT - 400))
    local answer=(mousemove --window "$drill" 70 $((346 + menu)) click --delay 0 1)
    local enter=(mousemove --window "$drill" 467 $((347 + menu)) click --delay 0 1)
    local ok=(mousemove --window "$drill" 467 $((379 + menu)) click --delay 0 1)
    local deadline=$((SECONDS + 90))
    while ((SECONDS < deadline)); do
        RESULTS=$(xdotool search --onlyvisible --name '^Results$' 2>/dev/null | head -n 1)
        if [ -n "$RESULTS" ]; then
            RESULTS_SEEN=$(now_ms)
            return 0
        fi
        kill -0 "$PROGRAM_PID" 2>/dev/null || break
        xdotool "${answer[@]}" "${enter[@]}" sleep 0.45 "${ok[@]}" sleep 0.45 2>/dev/null ||
            sleep 0.1
    done
    echo "no results window after the round:"
    cat "$WORK/program.log"
    return 1
}

# Ctrl+Q in the chooser (after start, or shown again after More Practice).
quit_from_chooser() {
    CHOOSER=$(window_sized 440 264) || {
        echo "no chooser to quit from"
        return 1
    }
    # Sent to the focused window, the keys are pressed on the X server itself; the program is
    # gone before xdotool releases them, and xdotool stops at the X error. Left pressed, they
    # would repeat into the next program and quit it.
    xdotool key --window "$CHOOSER" ctrl+q 2>/dev/null
    xdotool keyup q ctrl
}

# wait_for_exit: waits for the program to end and checks it ended with status 0.
wait_for_exit() {
    local deadline=$((SECONDS + 10))
    while kill -0 "$PROGRAM_PID" 2>/dev/null; do
        if ((SECONDS >= deadline)); then
            echo "the program did not end"
            return 1
        fi
        sleep 0.05
    done
    wait "$PROGRAM_PID"
    local status=$?
    if [ "$status" != 0 ]; then
        echo "the program ended with status $status:"
        cat "$WORK/program.log"
        return 1
    fi
}
