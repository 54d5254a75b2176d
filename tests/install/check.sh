#!/usr/bin/env bash
# Installation and the Debian package: every file in place, the desktop entry and the
# metainfo valid, and the game started from the unpacked package on a real X server.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
id=${2:-org.tarnhold.Tarnhold}
source tests/e2e/xsession.sh

DESTDIR="$work/root" cmake --install "$build" --prefix /usr > /dev/null
expected=(usr/bin/tarnhold "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml")
for size in 16 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
  expect "installs $file" test -s "$work/root/$file"
done
expect "icons have their sizes" bash -c "file '$work/root/usr/share/icons/hicolor/48x48/apps/$id.png' | grep -q '48 x 48'"
expect "desktop-file-validate" desktop-file-validate "$work/root/usr/share/applications/$id.desktop"
expect "appstreamcli validate" appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml"

expect "cpack makes a .deb" cpack --config "$build/CPackConfig.cmake" -B "$work/package"
deb=$(ls "$work"/package/tarnhold_*.deb)
expect "the package depends on the Qt it links" bash -c "dpkg-deb -f '$deb' Depends | grep -q libqt6widgets6"
expect "the package recommends Qt's Wayland platform" bash -c "dpkg-deb -f '$deb' Recommends | grep -q qt6-wayland"
expect "the package is in section games" bash -c "dpkg-deb -f '$deb' Section | grep -qx games"
dpkg -x "$deb" "$work/unpacked"

# The window's title and places from the build's layout tool, which the package leaves out.
TARNHOLD="$build/tarnhold" load_layout
TARNHOLD="$work/unpacked/usr/bin/tarnhold"
start_display
if start_game; then
  result 0 "the unpacked package's game shows its window"
  xdotool key Escape
  await_exit
  expect "and ends on Escape with status 0 ($EXIT_STATUS)" [ "$EXIT_STATUS" = 0 ]
else
  result 1 "the unpacked package's game shows its window"
fi
finish "install and package"
