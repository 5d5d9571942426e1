#!/usr/bin/env bash
# The installed program and its Debian package:
#   - `cmake --install` into a temporary prefix lays out the bundle, the launcher link, the
#     collector, the desktop entry, icons, metainfo and manual pages, and both validators pass;
#   - the installed launcher, started through its symbolic link, finds the bundle and shows the
#     chooser (in a network namespace of its own, with no route out);
#   - cpack builds vumo-tallimo 2.2 with library dependencies from the binaries, runtime packages
#     only, stripped binaries, and lintian reports no errors or warnings.
#   package-check.sh <build folder> <work folder>
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
source "$(dirname "$0")/../e2e/lib/desktop.sh"
source "$(dirname "$0")/../../scripts/lib/release-root.sh"
# The installed trees hold the key file's link beside a bundle: they go when the check ends, and
# only the package and the logs stay.
remove_installed_trees() { rm -rf "$work/prefix" "$work/unpacked" "$work/cpack/_CPack_Packages"; }
trap remove_installed_trees EXIT
trap 'exit 130' INT TERM

expect_file() { [ -f "$1" ] || fail "missing: ${1#"$work"/}"; }

echo "== install into a temporary prefix"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
bundle="$prefix/lib/vumo-tallimo/Vumo Tallimo.app"
expect_file "$bundle/Contents/MacOS/VumoTallimo"
expect_file "$bundle/Contents/MacOS/libtallimo_report_sender.so"
for resource in ProgramResources sChime.wav TallimoTitlePict ReadMeFirstMac0.txt; do
    expect_file "$bundle/Contents/Resources/$resource"
done
[ -L "$prefix/bin/vumo-tallimo" ] || fail "bin/vumo-tallimo is not a symbolic link"
[ "$(readlink -f "$prefix/bin/vumo-tallimo")" = "$(readlink -f "$bundle/Contents/MacOS/VumoTallimo")" ] ||
    fail "bin/vumo-tallimo points to $(readlink "$prefix/bin/vumo-tallimo")"
[ "$(readlink "$prefix/lib/vumo-tallimo/MarkloKeyFile")" = /etc/vumo-tallimo/MarkloKeyFile ] ||
    fail "the key file's place does not lead to /etc/vumo-tallimo/MarkloKeyFile"
[ -x "$prefix/bin/tallimo-collector" ] || fail "bin/tallimo-collector is missing"
"$prefix/bin/tallimo-collector" --help | grep -q -- --key-file || fail "the collector does not run"

id=org.example.VumoTallimo
desktop_entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
expect_file "$desktop_entry"
expect_file "$metainfo"
grep -qx 'Categories=Education;Math;' "$desktop_entry" || fail "desktop entry categories"
desktop-file-validate "$desktop_entry" || fail "desktop-file-validate"
for file in "$metainfo" "$prefix/share/metainfo/$id.Marklo.metainfo.xml"; do
    appstreamcli validate --no-net "$file" || fail "appstreamcli validate $(basename "$file")"
done
expect_file "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    expect_file "$icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not $size"
done
for page in vumo-tallimo tallimo-collector marklo; do
    expect_file "$prefix/share/man/man1/$page.1.gz"
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man page $page: $warnings"
done

echo "== the launcher link starts the installed program"
if [ "$(id -u)" = 0 ] && command -v unshare >/dev/null; then
    refuse_key_file "$bundle/Contents/MacOS/VumoTallimo"
    start_desktop
    trap 'stop_desktop; remove_installed_trees' EXIT
    unshare --net env -u TALLIMO_TEST_BUNDLE "$prefix/bin/vumo-tallimo" >"$work/program.log" 2>&1 &
    PROGRAM_PID=$!
    window_sized 440 264 vumo-tallimo >/dev/null || fail "the installed program showed no chooser"
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
    PROGRAM_PID=
else
    echo "(skipped: needs root for a network namespace without a route out)"
fi

echo "== Debian package"
(cd "$build" && cpack -G DEB -B "$work/cpack" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log"
    fail "cpack"
}
deb=$(ls "$work"/cpack/vumo-tallimo_2.2-1~*_amd64.deb)
dpkg-deb --field "$deb" Package Version Depends Installed-Size Section
[ "$(dpkg-deb --field "$deb" Package)" = vumo-tallimo ] || fail "package name"
# The revision names the release whose libraries the dependencies are: this machine's.
release=$(release_tag)
[ "$(dpkg-deb --field "$deb" Version)" = "2.2-1~$release" ] || fail "package version"
[ "$(basename "$deb")" = "vumo-tallimo_2.2-1~${release}_amd64.deb" ] || fail "package file name"
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libc6 libqt6widgets6 libqt6network6 libsdl2-2.0-0 libsqlite3-0 fonts-dejavu-core \
    libqt6sql6-sqlite libqt6sql6-psql; do
    grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed"
done
! grep -q -- '-dev\b' <<<"$depends" || fail "Depends names a development package: $depends"

dpkg-deb --contents "$deb" >"$work/contents.txt"
contents_has() { grep -qF -- "$1" "$work/contents.txt" || fail "the package lacks: $1"; }
contents_has "./usr/lib/vumo-tallimo/Vumo Tallimo.app/Contents/MacOS/VumoTallimo"
contents_has "./usr/lib/vumo-tallimo/Vumo Tallimo.app/Contents/MacOS/libtallimo_report_sender.so"
contents_has "./usr/lib/vumo-tallimo/Vumo Tallimo.app/Contents/Resources/ProgramResources"
contents_has "./usr/bin/vumo-tallimo -> ../lib/vumo-tallimo/Vumo Tallimo.app/Contents/MacOS/VumoTallimo"
contents_has "./usr/lib/vumo-tallimo/MarkloKeyFile -> /etc/vumo-tallimo/MarkloKeyFile"
contents_has "./usr/bin/tallimo-collector"
contents_has "./usr/bin/marklo"
contents_has "./usr/share/applications/$id.desktop"
contents_has "./usr/share/metainfo/$id.metainfo.xml"
contents_has "./usr/share/icons/hicolor/scalable/apps/$id.svg"
contents_has "./usr/share/man/man1/vumo-tallimo.1.gz"
contents_has "./usr/share/man/man1/tallimo-collector.1.gz"
contents_has "./usr/share/man/man1/marklo.1.gz"
contents_has "./usr/share/doc/vumo-tallimo/copyright"
contents_has "./usr/share/doc/vumo-tallimo/changelog.Debian.gz"
! grep -v ' root/root ' "$work/contents.txt" | grep -q . || fail "files not owned by root"

unpacked=$work/unpacked
dpkg-deb --extract "$deb" "$unpacked"
for binary in "$unpacked/usr/lib/vumo-tallimo/Vumo Tallimo.app/Contents/MacOS/VumoTallimo" \
    "$unpacked/usr/lib/vumo-tallimo/Vumo Tallimo.app/Contents/MacOS/libtallimo_report_sender.so" \
    "$unpacked/usr/bin/tallimo-collector"; do
    ! readelf -S "$binary" | grep -qE '\.debug_|\.symtab' || fail "not stripped: $binary"
done

echo "== lintian"
lintian --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
! grep -q '^[EW]:' "$work/lintian.txt" || fail "lintian reports errors or warnings"
echo "package: $(stat -c %s "$deb") bytes, installed size $(dpkg-deb --field "$deb" Installed-Size) KiB"
echo PASS
