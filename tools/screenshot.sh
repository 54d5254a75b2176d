#!/usr/bin/env bash
# Makes docs/screenshot.png: the game in the middle of a match, on a private X display.
set -euo pipefail
cd "$(dirname "$0")/.."
TARNHOLD=${1:-build/tarnhold}
work=$(mktemp -d)
source tests/e2e/xsession.sh
load_layout
start_display
start_game
# A 6 x 5 game, then a few moves of both players.
click "$COLUMNS_X" "$COLUMNS_Y"; keys ctrl+a; type_text 6; keys Tab; keys ctrl+a; type_text 5
click "$START_NEW_GAME_X" "$START_NEW_GAME_Y"
cell=$(( (CLIENT_HEIGHT - BOARD_Y) / 5 )) # square cells, the rows decide
line() { # column row side: below | right
  local x=$((1 + $1 * (cell - 1))) y=$((1 + $2 * (cell - 1)))
  if [ "$3" = below ]; then board_click $((x + cell / 2)) $((y + cell - 1)); else board_click $((x + cell - 1)) $((y + cell / 2)); fi
}
line 0 0 below; line 2 1 right; line 3 3 below; line 1 2 right; line 4 0 below; line 2 2 below
line 0 1 right; line 3 1 below; line 1 3 below
board_move $((1 + 2 * (cell - 1) + cell / 2)) $((1 + 3 * (cell - 1) + cell - 1))
shoot "$work/root.png"
window_shot "$work/root.png" docs/screenshot.png
echo "wrote docs/screenshot.png"
