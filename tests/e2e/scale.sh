#!/usr/bin/env bash
# End to end on a desktop scaled to 150%: the built game on a real X server with Qt's scale
# at 1.5, its board drawn and pointed at in the screen's own pixels. Every figure comes
# from the program (tarnhold_layout at the same scale), in screen pixels.
set -euo pipefail
cd "$(dirname "$0")/../.."
TARNHOLD=${1:-build/tarnhold}
export QT_SCALE_FACTOR=1.5
# A desktop is scaled to 150% on a screen of 1920 x 1080, where the window fits.
export SCREEN_SIZE=1920x1080
source tests/e2e/xsession.sh

load_layout
start_display
start_game

result "$([ "$WIDTH" = "$CLIENT_WIDTH" ] && [ "$HEIGHT" = "$CLIENT_HEIGHT" ]; echo $?)" \
  "the client area is ${CLIENT_WIDTH} x ${CLIENT_HEIGHT} screen pixels (the window's: ${WIDTH} x ${HEIGHT})"

# Across a row of boxes every grid line is as wide as every other, 2 pixels, and the
# border lines 3 (a pen of 2 at 1.5).
board_move $((BOARD_WIDTH + 5)) 5 # off the board
shoot "$work/start.png"
read -r _ row_y <<< "$(tr ',' ' ' <<< "${SIDES%% *}")" # the middle of box (1, 1)'s left side
runs=$("$CONVERT" "$work/start.png" -crop "${BOARD_WIDTH}x1+$((ORIGIN_X + BOARD_X))+$((ORIGIN_Y + row_y))" +repage txt:- |
  awk 'NR > 1 { colour = $3; if (colour == last) { n++ } else { if (last != "") print last, n; last = colour; n = 1 } }
       END { print last, n }' | grep -v "#$BLACK")
grid_widths=$(grep "#$GREY" <<< "$runs" | awk '{print $2}' | sort -u | tr '\n' ' ')
border_widths=$(grep -E "#($GREEN|$BLUE)" <<< "$runs" | awk '{print $2}' | sort -u | tr '\n' ' ')
result "$([ "$grid_widths" = "2 " ]; echo $?)" "every grid line across the row is 2 pixels wide (widths: $grid_widths)"
result "$([ "$border_widths" = "3 " ]; echo $?)" "both border lines are 3 pixels wide (widths: $border_widths)"

# The pointer, pixel by pixel along a row near the top of box (1, 1), selects what the
# program selects at that very pixel: the screenshot shows that side, and only that side,
# in the mover's colour.
read -r -a side_points <<< "$SIDES"
formats=""
for point in "${side_points[@]}"; do
  formats+="%[hex:u.p{$((ORIGIN_X + ${point%,*})),$((ORIGIN_Y + ${point#*,}))}] "
done
agreeing=0
disagreeing=""
for step in $SWEEP; do
  x=${step%:*}
  expected=${step#*:}
  xdotool mousemove --sync $((ORIGIN_X + x)) $((ORIGIN_Y + SWEEP_Y))
  sleep 0.05
  shoot "$work/sweep.png"
  read -r -a colours <<< "$("$CONVERT" "$work/sweep.png" -format "$formats" info:)"
  shown=-
  for k in 0 1 2 3; do [ "${colours[$k]}" = "$GREEN" ] && shown=$k; done
  if [ "$shown" = "$expected" ]; then agreeing=$((agreeing + 1)); else disagreeing+=" x=$x shows $shown, not $expected;"; fi
done
result "$([ -z "$disagreeing" ]; echo $?)" "the pointer selects by the screen's pixel at $agreeing of $(wc -w <<< "$SWEEP") points:$disagreeing"

# Hovers and claims leave nothing behind: the screen equals the window painted anew whole.
sweep=()
for step in $(seq 0 3 240); do
  sweep+=(mousemove $((ORIGIN_X + BOARD_X + step)) $((ORIGIN_Y + BOARD_Y + step)) sleep 0.004)
  sweep+=(mousemove $((ORIGIN_X + BOARD_X + step)) $((ORIGIN_Y + BOARD_Y + 45)) sleep 0.004)
done
xdotool "${sweep[@]}"
for point in "${side_points[@]}"; do
  click "${point%,*}" "${point#*,}"
done
board_move $((BOARD_WIDTH + 5)) 5
shoot "$work/played.png"
xdotool windowunmap --sync "$WINDOW"
xdotool windowmap --sync "$WINDOW"
sleep 0.5
shoot "$work/repainted.png"
board_area() { "$CONVERT" "$1" -crop "${BOARD_WIDTH}x${BOARD_HEIGHT}+$((ORIGIN_X + BOARD_X))+$((ORIGIN_Y + BOARD_Y))" +repage "$2"; }
board_area "$work/played.png" "$work/played-board.png"
board_area "$work/repainted.png" "$work/repainted-board.png"
expect "after hovers and claims the board is as a whole repaint draws it" \
  compare -metric AE "$work/played-board.png" "$work/repainted-board.png" "$work/played-difference.png"
read -r -a colours <<< "$("$CONVERT" "$work/played.png" -format "$formats" info:)"
result "$([ "${colours[*]}" != "$GREY $GREY $GREY $GREY" ]; echo $?)" "the four sides of box (1, 1) were claimed (${colours[*]})"

finish "the game at scale 1.5"
