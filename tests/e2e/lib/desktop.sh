# Shared by the end-to-end scripts: a private X server and audio server, and ways to find the
# program's windows and click their controls by layout position.
#
# Source it, then call start_desktop; stop_desktop runs on exit.

DESKTOP_PIDS=()

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_desktop() {
    # Xvfb picks a free display itself and reports it, so parallel runs never collide; -noreset
    # keeps it from resetting (and refusing clients) whenever its last client leaves.
    local displayfile
    displayfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$displayfile" >/dev/null 2>&1 &
    DESKTOP_PIDS+=($!)
    local tries=0
    until [ -s "$displayfile" ]; do
        tries=$((tries + 1))
        [ $tries -lt 200 ] || fail "Xvfb did not start"
        sleep 0.05
    done
    export DISPLAY=:$(head -n 1 "$displayfile")
    rm -f "$displayfile"
    xdpyinfo >/dev/null 2>&1 || fail "cannot reach Xvfb on $DISPLAY"

    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
    pulseaudio -D --system=false --exit-idle-time=-1 -n --load=module-null-sink \
        --load=module-native-protocol-unix >/dev/null 2>&1 || fail "pulseaudio did not start"
    trap stop_desktop EXIT
    # Ended by a signal, bash would skip its exit trap and leave the servers running.
    trap 'exit 130' INT TERM
}

stop_desktop() {
    local pid
    for pid in "${RECORDER_PID:-}" "${PROGRAM_PID:-}"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null
    done
    pulseaudio --kill >/dev/null 2>&1 || true
    for pid in "${DESKTOP_PIDS[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    [ -n "${XDG_RUNTIME_DIR:-}" ] && rm -rf "$XDG_RUNTIME_DIR"
}

# The folder the program looks in for the classroom key file: the one holding its bundle
# (…/Vumo Tallimo.app/Contents/MacOS/<program> → …).
key_file_folder() {
    (cd "$(dirname "$1")/../../.." && pwd)
}

# A test that does not test the network refuses to run a program that would send reports.
refuse_key_file() {
    local key
    key="$(key_file_folder "$1")/MarkloKeyFile"
    [ ! -e "$key" ] || fail "a key file lies next to the bundle under test ($key); move it away"
}

# Starts the program in the background in a network namespace of its own that holds only a
# loopback interface that is down: it has no route anywhere, so nothing it sends can leave it.
# X and the audio server are reached through their Unix sockets. Sets PROGRAM_PID.
start_program_offline() {
    refuse_key_file "$1"
    unshare --net true 2>/dev/null || fail "making a network namespace needs root"
    unshare --net -- "$@" &
    PROGRAM_PID=$!
}

# The program's top-level window whose title matches, once it is shown.
window_named() {
    timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# The program's shown window with this content size (titles of some windows are empty). X names
# a program's windows after the command that started it: pass vumo-tallimo for the launcher.
window_sized() {
    local width=$1 content_height=$2 command=${3:-VumoTallimo} deadline=$((SECONDS + 10)) wid
    while [ $SECONDS -lt $deadline ]; do
        for wid in $(xdotool search --onlyvisible --classname "$command" 2>/dev/null); do
            WIDTH=0 HEIGHT=0
            eval "$(xdotool getwindowgeometry --shell "$wid" 2>/dev/null)"
            if [ "$WIDTH" -eq "$width" ] && [ "$HEIGHT" -ge "$content_height" ] &&
                [ "$HEIGHT" -le $((content_height + 40)) ]; then
                echo "$wid"
                return 0
            fi
        done
        sleep 0.05
    done
    return 1
}

# Fails unless a window shows no title text: its names for the title bar and the taskbar
# (_NET_WM_NAME, which window managers prefer, and WM_NAME) and when minimised are empty or unset.
expect_no_title_text() {
    local wid=$1 what=$2 property value
    for property in _NET_WM_NAME WM_NAME _NET_WM_ICON_NAME WM_ICON_NAME; do
        value=$(xprop -id "$wid" "$property") || fail "cannot read $property of the $what"
        [[ $value =~ ^$property(\([A-Z0-9_]+\)\ =\ |:\ \ not\ found\.)$ ]] ||
            fail "the $what has title text: $value"
    done
}

window_gone() {
    local wid=$1 deadline=$((SECONDS + 10))
    while [ $SECONDS -lt $deadline ]; do
        xdotool getwindowname "$wid" >/dev/null 2>&1 || return 0
        xwininfo -id "$wid" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.05
    done
    return 1
}

# Clicks a point of a window's content area (layout pixels below the menu bar).
click_in() {
    local wid=$1 x=$2 y=$3 content_height=$4
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    local menu=$((HEIGHT - content_height))
    xdotool mousemove --window "$wid" "$x" $((y + menu)) click 1
}

# A checksum of what a window shows in a rectangle of its content area (layout pixels).
region_sum() {
    local wid=$1 x=$2 y=$3 width=$4 height=$5 content_height=$6
    eval "$(xdotool getwindowgeometry --shell "$wid" 2>/dev/null)" || return 0
    local menu=$((HEIGHT - content_height))
    import -window "$wid" -crop "${width}x${height}+${x}+$((y + menu))" rgb:- 2>/dev/null |
        md5sum | cut -d' ' -f1
}

# Waits until a rectangle of a window shows something other than the checksum given first.
region_changes() {
    local before=$1 deadline=$((SECONDS + 10))
    shift
    while [ $SECONDS -lt $deadline ]; do
        [ "$(region_sum "$@")" != "$before" ] && return 0
        sleep 0.05
    done
    return 1
}

# Waits until a rectangle of a window stops changing (an animation in it has ended).
region_settles() {
    local last now deadline=$((SECONDS + 10))
    last=$(region_sum "$@")
    while [ $SECONDS -lt $deadline ]; do
        sleep 0.1
        now=$(region_sum "$@")
        [ "$now" = "$last" ] && return 0
        last=$now
    done
    return 1
}

now_ms() {
    date +%s%3N
}

# poll_until MS COMMAND...: runs COMMAND every 50 ms until it succeeds (0) or MS have passed (1).
poll_until() {
    local deadline=$(($(now_ms) + $1))
    shift
    until "$@"; do
        (($(now_ms) < deadline)) || return 1
        sleep 0.05
    done
}
