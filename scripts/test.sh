#!/usr/bin/env bash
# Installs what is missing, builds the program twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs the whole test suite on each build.
# The end-to-end tests start their own X server, audio server and network namespaces; the network
# tests need root.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"

run_suite() {
    local build=$1
    shift
    "$top/scripts/build.sh" "$build" "$@"
    (cd "$build" && ctest --output-on-failure --timeout 600)
}

stage_started=$SECONDS
stage() {
    echo "== $* (at ${SECONDS} s; the last stage took $((SECONDS - stage_started)) s) =="
    stage_started=$SECONDS
}

stage "Build and test"
run_suite "$top/build"
stage "Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    run_suite "$top/build-sanitize" -DTALLIMO_SANITIZE=ON
stage "Fuzzing (clang, libFuzzer; ${TALLIMO_FUZZ_SECONDS:-45} s per target)"
"$top/scripts/fuzz.sh" "${TALLIMO_FUZZ_SECONDS:-45}" "$top/build-fuzz"
stage "Done"
