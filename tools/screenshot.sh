#!/usr/bin/env bash
# Makes docs/screenshot.png: the game in the middle of a match, on a private X display.
# With a scale (2 for a desktop at 200%), docs/screenshot-at-<scale>.png, the same match
# in the screen's pixels of that desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
TARNHOLD=${1:-build/tarnhold}
scale=${2:-1}
picture=docs/screenshot.png
if [ "$scale" != 1 ]; then
  export QT_SCALE_FACTOR=$scale SCREEN_SIZE=2560x1600
  picture=docs/screenshot-at-$scale.png
fi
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
  local x=$((BOX_INSET + $1 * (cell - 1))) y=$((BOX_INSET + $2 * (cell - 1)))
  if [ "$3" = below ]; then board_click $((x + cell / 2)) $((y + cell - 1)); else board_click $((x + cell - 1)) $((y + cell / 2)); fi
}
line 0 0 below; line 2 1 right; line 3 3 below; line 1 2 right; line 4 0 below; line 2 2 below
line 0 1 right; line 3 1 below; line 1 3 below
board_move $((BOX_INSET + 2 * (cell - 1) + cell / 2)) $((BOX_INSET + 3 * (cell - 1) + cell - 1))
shoot "$work/root.png"
window_shot "$work/root.png" "$picture"
echo "wrote $picture"
