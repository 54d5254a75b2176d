#!/usr/bin/env bash
# Installation and the Debian package: every file in place, the desktop entry and the
# metainfo valid, and the game started from the unpacked package on a real X server.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
id=${2:-org.tarnhold.Tarnhold}
work=$(mktemp -d)
failures=0
check() { # description, command...
  local what=$1
  shift
  if "$@" > "$work/out" 2>&1; then echo "ok: $what"; else echo "FAILED: $what"; cat "$work/out"; failures=$((failures + 1)); fi
}

DESTDIR="$work/root" cmake --install "$build" --prefix /usr > /dev/null
expected=(usr/bin/tarnhold "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml")
for size in 16 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
  check "installs $file" test -s "$work/root/$file"
done
check "icons have their sizes" bash -c "file '$work/root/usr/share/icons/hicolor/48x48/apps/$id.png' | grep -q '48 x 48'"
check "desktop-file-validate" desktop-file-validate "$work/root/usr/share/applications/$id.desktop"
check "appstreamcli validate" appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml"

check "cpack makes a .deb" cpack --config "$build/CPackConfig.cmake" -B "$work/package"
deb=$(ls "$work"/package/tarnhold_*.deb)
check "the package depends on the Qt it links" bash -c "dpkg-deb -f '$deb' Depends | grep -q libqt6widgets6"
check "the package recommends Qt's Wayland platform" bash -c "dpkg-deb -f '$deb' Recommends | grep -q qt6-wayland"
check "the package is in section games" bash -c "dpkg-deb -f '$deb' Section | grep -qx games"
dpkg -x "$deb" "$work/unpacked"

TARNHOLD="$work/unpacked/usr/bin/tarnhold"
source tests/e2e/xsession.sh
start_display
if start_game; then
  echo "ok: the unpacked package's game shows its window"
  xdotool key Escape
  for _ in $(seq 50); do kill -0 "$GAME_PID" 2> /dev/null || break; sleep 0.1; done
  check "and ends on Escape" bash -c "! kill -0 $GAME_PID 2> /dev/null"
else
  echo "FAILED: the unpacked package's game did not show its window"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "install and package: 0 failed" || { echo "install and package: $failures failed"; exit 1; }
