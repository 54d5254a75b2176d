#!/usr/bin/env bash
# End to end: the built game on a real X server, played with the mouse and the keyboard,
# checked on screenshots.
set -euo pipefail
cd "$(dirname "$0")/../.."
TARNHOLD=${1:-build/tarnhold}
work=$(mktemp -d)
GAME_LOG=$work/game.log
source tests/e2e/xsession.sh
failures=0
expect_pixel() { # shot x y colour what
  local got
  got=$(pixel "$1" "$2" "$3")
  if [ "$got" != "$4" ]; then
    echo "FAILED: $5: pixel ($2, $3) is $got, not $4"
    failures=$((failures + 1))
  else
    echo "ok: $5"
  fi
}
GREEN=0AC80A
BLUE=6464FF
GREY=3C3C3C
BLACK=000000

start_display
start_game

# Start-up: 20 x 20 pixel cells from (180, 15), border lines in alternating colours.
shoot "$work/start.png"
expect_pixel "$work/start.png" 190 16 $GREEN "top border line of column 0 is green"
expect_pixel "$work/start.png" 209 16 $BLUE "top border line of column 1 is blue"
expect_pixel "$work/start.png" 200 35 $GREY "an inner line is grey"
expect_pixel "$work/start.png" 191 26 $BLACK "a box is black inside"

# Hover a line: it shows in the mover's colour (green); claim it; the next hover is blue.
move 191 54
shoot "$work/hover.png"
expect_pixel "$work/hover.png" 190 54 $GREEN "the hovered line in player 1's colour"
click 191 54
move 210 54
shoot "$work/hover2.png"
expect_pixel "$work/hover2.png" 190 54 $GREEN "the claimed line stays green"
expect_pixel "$work/hover2.png" 209 54 $BLUE "the next hover in player 2's colour"

# Player 2 gives box (0, 0) its third side: AutoScore hands (0, 0) and (0, 1) to player 1.
click 191 35
shoot "$work/won.png"
expect_pixel "$work/won.png" 190 21 $GREEN "player 1's ring in box (0, 0)"

# The panel by keyboard and mouse: a 2 x 2 game with blue to start.
click 40 31                       # the columns box
keys ctrl+a
type_text 2
keys Tab
keys ctrl+a
type_text 2
click 30 94                       # "Green player starts" off
click 87 126                      # "Start new game"
shoot "$work/small.png"
# Apply fitted the 2 x 2 board to the window: cells of 221 pixels.
expect_pixel "$work/small.png" 290 16 $GREEN "the 2 x 2 board's first top border line"
expect_pixel "$work/small.png" 401 100 $GREY "its middle line is unclaimed"
# Blue claims the middle line; AutoScore completes all four boxes for green.
click 401 100
shoot "$work/whole.png"
expect_pixel "$work/whole.png" 291 21 $GREEN "a green ring in box (0, 0)"
expect_pixel "$work/whole.png" 291 126 $BLACK "black inside the ring"
expect_pixel "$work/whole.png" 401 100 $BLUE "the middle line is blue"
window_shot "$work/whole.png" "$work/window.png"

# Escape ends the program.
keys Escape
for _ in $(seq 50); do kill -0 "$GAME_PID" 2> /dev/null || break; sleep 0.1; done
if kill -0 "$GAME_PID" 2> /dev/null; then
  echo "FAILED: Escape did not end the program"
  failures=$((failures + 1))
elif ! wait "$GAME_PID"; then
  echo "FAILED: the program ended with an error:"
  cat "$GAME_LOG"
  failures=$((failures + 1))
else
  echo "ok: Escape ended the program"
fi
GAME_PID=

echo "pictures in $work"
[ "$failures" -eq 0 ] && echo "end-to-end: 0 failed" || { echo "end-to-end: $failures failed"; exit 1; }
