#!/usr/bin/env bash
# exchange-files.sh path/to/marklo fixtures: runs exchange_files_test.py in a network namespace of
# its own with no route out (the commands need none) and without a display.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if ! unshare --net true 2>/dev/null; then
    echo "SKIP: cannot make a network namespace here"
    exit 77
fi
# The release's own Python, which python3-openpyxl installs into (not one a user put first).
python=/usr/bin/python3
if ! "$python" -c 'import openpyxl' 2>/dev/null; then
    echo "SKIP: Python's openpyxl is not installed (python3-openpyxl)"
    exit 77
fi
exec unshare --net env -u DISPLAY -u WAYLAND_DISPLAY "$python" "$here/exchange_files_test.py" "$@"
