#!/usr/bin/env bash
# Fails when a C++ file in the tree differs from what clang-format makes of it (.clang-format).
#   scripts/check-format.sh        check
#   scripts/check-format.sh -i     reformat in place
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.h.in')
if [ "${1:-}" = -i ]; then
    clang-format -i "${files[@]}"
else
    clang-format --dry-run -Werror "${files[@]}"
fi
