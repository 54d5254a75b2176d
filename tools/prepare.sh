#!/usr/bin/env bash
# Installs the Debian packages Tarnhold needs that are missing, then configures and builds
# it in build/. Meant for a Debian 12 machine, run as root.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake ninja-build qt6-base-dev libxcb1-dev libgtest-dev libbenchmark-dev
          fonts-dejavu-core fonts-dejavu-extra
          xvfb xdotool imagemagick x11-utils openbox wmctrl weston qt6-wayland valgrind clang libclang-rt-14-dev
          desktop-file-utils appstream dpkg-dev file
          at-spi2-core dbus-daemon python3-pyatspi python3-gi
          dbus-bin xfwm4 mutter kwin-x11 orca)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" < /dev/null
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build
