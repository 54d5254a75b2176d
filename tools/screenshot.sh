#!/usr/bin/env bash
# Makes docs/screenshot.png: the game in the middle of a match, on a private X display.
set -euo pipefail
cd "$(dirname "$0")/.."
TARNHOLD=${1:-build/tarnhold}
work=$(mktemp -d)
source tests/e2e/xsession.sh
start_display
start_game
# A 6 x 5 game, then a few moves of both players (board pixels + (180, 15)).
click 40 31; keys ctrl+a; type_text 6; keys Tab; keys ctrl+a; type_text 5
click 87 126
cell=74 # (458 - 15) / 5, square
line() { # column row side: below | right
  local x=$((1 + $1 * (cell - 1))) y=$((1 + $2 * (cell - 1)))
  if [ "$3" = below ]; then click $((180 + x + cell / 2)) $((15 + y + cell - 1)); else click $((180 + x + cell - 1)) $((15 + y + cell / 2)); fi
}
line 0 0 below; line 2 1 right; line 3 3 below; line 1 2 right; line 4 0 below; line 2 2 below
line 0 1 right; line 3 1 below; line 1 3 below
move $((180 + 1 + 2 * (cell - 1) + cell / 2)) $((15 + 1 + 3 * (cell - 1) + cell - 1))
shoot "$work/root.png"
window_shot "$work/root.png" docs/screenshot.png
echo "wrote docs/screenshot.png"
