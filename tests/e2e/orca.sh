#!/usr/bin/env bash
# End to end with the desktop's screen reader: Orca on a private display, D-Bus session and
# accessibility bus, speech on but sent to no speech server; what it would say is read
# from its debug output while a game is played by keyboard alone.
set -euo pipefail
cd "$(dirname "$0")/../.."
TARNHOLD=${1:-build/tarnhold}
source tests/e2e/xsession.sh
in_private_session "$@"
start_display
# The system's Python, which has the accessibility bindings Orca uses too. What the bus and
# its services print goes to a file: they outlive the script's own output.
/usr/bin/python3 -u tests/e2e/orca.py "$TARNHOLD" "$work" 2> "$work/orca-session.log"
