#!/usr/bin/env bash
# End to end: the built game on a real X server, played with the mouse and the keyboard,
# checked on screenshots.
set -euo pipefail
cd "$(dirname "$0")/../.."
TARNHOLD=${1:-build/tarnhold}
source tests/e2e/xsession.sh
expect_pixel() { # shot x y colour what, on board pixels
  local got
  got=$(board_pixel "$1" "$2" "$3")
  result "$([ "$got" = "$4" ]; echo $?)" "$5 (board pixel $2, $3 is $got)"
}

load_layout
start_display
start_game

# Start-up: 20 x 20 pixel cells, border lines in alternating colours.
shoot "$work/start.png"
expect_pixel "$work/start.png" 10 1 "$GREEN" "top border line of column 0 is green"
expect_pixel "$work/start.png" 29 1 "$BLUE" "top border line of column 1 is blue"
expect_pixel "$work/start.png" 20 20 "$GREY" "an inner line is grey"
expect_pixel "$work/start.png" 11 11 "$BLACK" "a box is black inside"

# Sweeping the pointer across many lines, along them and off the board leaves the board
# exactly as it was: no old hover line stays on the screen.
sweep=()
for step in $(seq 0 4 380); do
  sweep+=(mousemove $((ORIGIN_X + BOARD_X + step)) $((ORIGIN_Y + BOARD_Y + 39)) sleep 0.005)
  sweep+=(mousemove $((ORIGIN_X + BOARD_X + step)) $((ORIGIN_Y + BOARD_Y + step)) sleep 0.005)
  sweep+=(mousemove $((ORIGIN_X + BOARD_X + 58)) $((ORIGIN_Y + BOARD_Y + 380 - step)) sleep 0.005)
done
xdotool "${sweep[@]}"
board_move 11 11 # the middle of box (0, 0): no line
shoot "$work/swept.png"
board_area() { "$CONVERT" "$1" -crop "${BOARD_WIDTH}x${BOARD_HEIGHT}+$((ORIGIN_X + BOARD_X))+$((ORIGIN_Y + BOARD_Y))" +repage "$2"; }
board_area "$work/start.png" "$work/start-board.png"
board_area "$work/swept.png" "$work/swept-board.png"
expect "the swept board shows no trace of a hover line" \
  compare -metric AE "$work/start-board.png" "$work/swept-board.png" "$work/sweep-difference.png"

# Hover a line: it shows in the mover's colour (green); claim it; the next hover is blue.
board_move 11 39
shoot "$work/hover.png"
expect_pixel "$work/hover.png" 10 39 "$GREEN" "the hovered line in player 1's colour"
board_click 11 39
board_move 30 39
shoot "$work/hover2.png"
expect_pixel "$work/hover2.png" 10 39 "$GREEN" "the claimed line stays green"
expect_pixel "$work/hover2.png" 29 39 "$BLUE" "the next hover in player 2's colour"

# Player 2 gives box (0, 0) its third side: AutoScore hands (0, 0) and (0, 1) to player 1.
board_click 11 20
shoot "$work/won.png"
expect_pixel "$work/won.png" 10 6 "$GREEN" "player 1's ring in box (0, 0)"

# The panel by keyboard and mouse: a 2 x 2 game with blue to start.
click "$COLUMNS_X" "$COLUMNS_Y"
keys ctrl+a
type_text 2
keys Tab
keys ctrl+a
type_text 2
click "$GREEN_STARTS_X" "$GREEN_STARTS_Y" # off
click "$START_NEW_GAME_X" "$START_NEW_GAME_Y"
shoot "$work/small.png"
# Apply fitted the 2 x 2 board to the window, square cells.
cell=$(( (CLIENT_WIDTH - BOARD_X) / 2 < (CLIENT_HEIGHT - BOARD_Y) / 2 ? (CLIENT_WIDTH - BOARD_X) / 2 : (CLIENT_HEIGHT - BOARD_Y) / 2 ))
expect_pixel "$work/small.png" $((cell / 2)) 1 "$GREEN" "the 2 x 2 board's first top border line"
expect_pixel "$work/small.png" "$cell" $((cell / 2)) "$GREY" "its middle line is unclaimed"
# Blue claims the middle line; AutoScore completes all four boxes for green.
board_click "$cell" $((cell / 2))
shoot "$work/whole.png"
expect_pixel "$work/whole.png" $((cell / 2 + 1)) 6 "$GREEN" "a green ring in box (0, 0)"
expect_pixel "$work/whole.png" $((cell / 2 + 1)) $((cell / 2 + 1)) "$BLACK" "black inside the ring"
expect_pixel "$work/whole.png" "$cell" $((cell / 2)) "$BLUE" "the middle line is blue"
window_shot "$work/whole.png" "$work/window.png"

# Against the computer: blue is "Computer, medium", picked from the list with the mouse and
# the keys. In a 3 x 3 game green starts and claims a line that gives nothing; a click
# while the computer is to move claims nothing (a line giving box (0, 0) its third side,
# which the computer never claims while a line gives nothing), and it answers with one line.
click "$GREEN_STARTS_X" "$GREEN_STARTS_Y" # on again
click "$COLUMNS_X" "$COLUMNS_Y"
keys ctrl+a
type_text 3
keys Tab
keys ctrl+a
type_text 3
click "$START_NEW_GAME_X" "$START_NEW_GAME_Y"
click "$BLUE_PLAYER_X" "$BLUE_PLAYER_Y"
keys Down Down Return
cell=$(( (CLIENT_WIDTH - BOARD_X) / 3 < (CLIENT_HEIGHT - BOARD_Y) / 3 ? (CLIENT_WIDTH - BOARD_X) / 3 : (CLIENT_HEIGHT - BOARD_Y) / 3 ))
step=$((cell - 1)) # box k's left and top edges lie at k * step; a 2-pixel line covers the pixel after too
inner_lines=() # the middles of the twelve inner lines, as "x y" in board pixels
for k in 1 2; do
  for r in 0 1 2; do
    inner_lines+=("$((k * step + 1)) $((r * step + cell / 2))" "$((r * step + cell / 2)) $((k * step + 1))")
  done
done
board_click $((step + 1)) $((step + cell / 2)) # the left side of the middle box: safe
board_click $((step + 1)) $((cell / 2)) # while the computer is to move: a line it would never give
sleep 2
count_lines() { # shot: greens and blues, the inner lines of each colour
  greens=0 blues=0
  for middle in "${inner_lines[@]}"; do
    colour=$(board_pixel "$1" $middle)
    [ "$colour" = "$GREEN" ] && greens=$((greens + 1))
    [ "$colour" = "$BLUE" ] && blues=$((blues + 1))
  done
  return 0
}
shoot "$work/computer.png"
count_lines "$work/computer.png"
expect "the person's one line is green ($greens green inner lines)" [ "$greens" = 1 ]
expect "the computer answered with one blue line ($blues blue inner lines)" [ "$blues" = 1 ]
expect_pixel "$work/computer.png" $((step + 1)) $((cell / 2)) "$GREY" "the click while the computer was to move claimed nothing"

# Take back: Ctrl+Z takes back the computer's answer and the person's line; Ctrl+Y claims
# both again; the button takes them back once more. The computer waits for the person.
lines_are() { # greens blues: the board shows that many lines of each colour
  shoot "$work/taken.png"
  count_lines "$work/taken.png"
  [ "$greens $blues" = "$1 $2" ]
}
wait_for() { for _ in $(seq 200); do "$@" && return 0; sleep 0.05; done; return 1; }
keys ctrl+z
expect "Ctrl+Z took back both lines" wait_for lines_are 0 0
keys ctrl+y
expect "Ctrl+Y claimed both again" wait_for lines_are 1 1
click "$TAKE_BACK_X" "$TAKE_BACK_Y"
expect "the Take back button took both back" wait_for lines_are 0 0
sleep 1.5
expect "the computer did not answer again" lines_are 0 0

# Escape ends the program.
keys Escape
await_exit
expect "Escape ended the program with status 0 ($EXIT_STATUS)" [ "$EXIT_STATUS" = 0 ]
[ "$EXIT_STATUS" = 0 ] || cat "$GAME_LOG"

finish end-to-end
