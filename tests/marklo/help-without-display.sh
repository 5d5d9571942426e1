#!/usr/bin/env bash
# marklo --help prints its options with no display to connect to, in a network namespace of its
# own with no route out. Usage: help-without-display.sh path/to/marklo
set -uo pipefail
marklo=$1
if ! unshare --net true 2>/dev/null; then
    echo "SKIP: cannot make a network namespace here"
    exit 77
fi
output=$(unshare --net env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$marklo" --help 2>&1)
status=$?
echo "$output"
if [[ $status -ne 0 ]]; then
    echo "FAIL: marklo --help ended with $status"
    exit 1
fi
if [[ $output != *--key-file* || $output != *--database* ]]; then
    echo "FAIL: the help does not list the options"
    exit 1
fi
