#!/usr/bin/env bash
# Installs what is missing, builds the program twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs the whole test suite on each build, then fuzzes briefly.
#   scripts/test.sh [STAGE...]    stages: plain, sanitize, fuzz (all three by default), and
#                                 package: the plain build of what the package holds, and the
#                                 package check alone
# The end-to-end tests start their own X server, audio server and network namespaces; the network
# tests need root. TALLIMO_PACKAGE_OUTPUT=folder: plain and package copy the Debian package that
# the package check built (and ran lintian on) into folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(plain sanitize fuzz)
for stage in "${stages[@]}"; do
    case "$stage" in
    plain | sanitize | fuzz | package) ;;
    *)
        echo "usage: $0 [plain|sanitize|fuzz|package]..." >&2
        exit 2
        ;;
    esac
done
"$top/scripts/install-deps.sh"

# The tests run side by side, one per core and at least two: most of them wait on windows, servers
# and the network more than they compute (cmake/TestSchedule.cmake locks what they share).
test_jobs() {
    local cores
    cores=$(nproc)
    echo $((cores < 2 ? 2 : cores))
}

run_suite() {
    local build=$1
    shift
    "$top/scripts/build.sh" "$build" "$@"
    (cd "$build" && ctest --output-on-failure --timeout 600 -j "$(test_jobs)")
}

copy_package() {
    [ -n "${TALLIMO_PACKAGE_OUTPUT:-}" ] || return 0
    local packages=("$top"/build/tests/packaging/package-check/cpack/vumo-tallimo_*.deb)
    [ -f "${packages[0]}" ] || { echo "$0: the package check left no package" >&2; exit 1; }
    mkdir -p "$TALLIMO_PACKAGE_OUTPUT"
    cp "${packages[@]}" "$TALLIMO_PACKAGE_OUTPUT/"
    echo "package: $TALLIMO_PACKAGE_OUTPUT/$(basename "${packages[0]}")"
}

stage_started=$SECONDS
stage() {
    echo "== $* (at ${SECONDS} s; the last stage took $((SECONDS - stage_started)) s) =="
    stage_started=$SECONDS
}

for name in "${stages[@]}"; do
    case "$name" in
    plain)
        stage "Build and test ($(. /etc/os-release && echo "$PRETTY_NAME"))"
        run_suite "$top/build"
        copy_package
        ;;
    sanitize)
        stage "Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
        ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
            run_suite "$top/build-sanitize" -DTALLIMO_SANITIZE=ON
        ;;
    fuzz)
        stage "Fuzzing (clang, libFuzzer; ${TALLIMO_FUZZ_SECONDS:-45} s per target)"
        "$top/scripts/fuzz.sh" "${TALLIMO_FUZZ_SECONDS:-45}" "$top/build-fuzz"
        ;;
    package)
        stage "The package, from a plain build of what it holds"
        TALLIMO_BUILD_TARGETS="VumoTallimo tallimo-collector marklo tallimo_resources tallimo_icon tallimo_package_documents" \
            "$top/scripts/build.sh" "$top/build"
        (cd "$top/build" && ctest --output-on-failure --timeout 600 -R '^packaging_' -j "$(test_jobs)")
        copy_package
        ;;
    esac
done
stage "Done"
