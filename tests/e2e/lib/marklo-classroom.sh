# What a script needs that runs Marklo on a classroom's private network (classroom.sh) under the
# private desktop (desktop.sh): those libraries, marklo.sh and started.sh, a work folder WORK, and
# classroom_cleanup, which ends what the script started and removes the namespaces, the desktop
# and WORK. Set MARKLO, then source this file; then `trap classroom_cleanup EXIT`.
MARKLO_CLASSROOM_LIB=$(dirname "${BASH_SOURCE[0]}")
source "$MARKLO_CLASSROOM_LIB/classroom.sh"
source "$MARKLO_CLASSROOM_LIB/desktop.sh"
source "$MARKLO_CLASSROOM_LIB/marklo.sh"
source "$MARKLO_CLASSROOM_LIB/started.sh"

WORK=$(mktemp -d)
classroom_cleanup() {
    [ "$BASHPID" = "$$" ] || return 0
    stop_started
    stop_desktop
    classroom_remove
    rm -rf "$WORK"
}
