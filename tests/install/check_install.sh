#!/usr/bin/env bash
# Installs the build into a scratch root, validates the desktop files, then builds
# the Debian package and checks its contents, its Depends line and that it starts.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

id=org.tallyframe.Tallyframe
expected=(
    bin/tallyframe
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/16x16/apps/$id.png
    share/icons/hicolor/32x32/apps/$id.png
)

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
for file in "${expected[@]}"; do
    [ -f "$scratch/prefix/$file" ] || fail "cmake --install did not put $file in place"
done
desktop-file-validate "$scratch/prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$scratch/prefix/share/metainfo/$id.metainfo.xml" >/dev/null \
    || fail "appstreamcli rejects the metainfo file"
for size in 16 32; do
    [ "$(identify -format %wx%h "$scratch/prefix/share/icons/hicolor/${size}x$size/apps/$id.png")" = "${size}x$size" ] \
        || fail "the $size pixel icon has the wrong size"
done

(cd "$build" && cpack -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/tallyframe_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation2; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
dpkg-deb -x "$deb" "$scratch/root"
for file in "${expected[@]}"; do
    [ -f "$scratch/root/usr/$file" ] || fail "the package lacks /usr/$file"
done
listing=$(dpkg-deb -c "$deb")
grep -q '^-rwxr-xr-x.*\./usr/bin/tallyframe$' <<<"$listing" || fail "/usr/bin/tallyframe is not executable"

# The packaged program opens its window and keeps running until it is told to stop.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$scratch/root/usr/bin/tallyframe" || status=$?
[ "$status" -eq 124 ] || fail "the packaged tallyframe exited with status $status"
echo "1 passed, 0 failed"
