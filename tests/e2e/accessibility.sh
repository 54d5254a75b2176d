#!/usr/bin/env bash
# End to end with a screen reader's view: the built game on Xvfb with a real accessibility
# bus (at-spi2-core inside its own D-Bus session), read and played through pyatspi.
set -euo pipefail
cd "$(dirname "$0")/../.."
TARNHOLD=${1:-build/tarnhold}
source tests/e2e/xsession.sh
start_display
# The system's Python, which has the accessibility bindings.
dbus-run-session -- /usr/bin/python3 tests/e2e/screenreader.py "$TARNHOLD" "$work" 2>&1 |
  grep -v -E "fd limit|XDG_RUNTIME_DIR|Activating service|Successfully activated|SpiRegistry daemon"
