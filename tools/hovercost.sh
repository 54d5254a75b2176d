#!/usr/bin/env bash
# Hover figure: what one change of the hovered line costs the program and the X server,
# in the start-up window and maximized on a 3840 x 2160 screen, and the program's resident
# memory over maximize and restore rounds. CPU time comes from /proc/PID/schedstat (time on
# a processor, in nanoseconds); a sweep whose every move selects another line is measured
# against as many moves over the panel, which select nothing.
# With a scale (2 for a desktop at 200%) the same in the screen's pixels of that desktop:
# every figure and size is in screen pixels.
# Usage: bash tools/hovercost.sh [moves] [rounds] [scale]   (after tools/prepare.sh has built build/)
set -euo pipefail
cd "$(dirname "$0")/.."
moves=${1:-1500}
rounds=${2:-6}
export SCREEN_SIZE=3840x2160 QT_SCALE_FACTOR=${3:-1}
source tests/e2e/xsession.sh
load_layout
start_display
start_game

cpu_ns() { awk '{ print $1 }' "/proc/$1/schedstat"; }
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$GAME_PID/status"; }
# Moves the pointer back and forth between two client points, `moves` times in all, each
# move given time to be painted; prints the program's and the server's CPU time in ns.
sweep() { # x1 y1 x2 y2
  local script=() k game server
  for ((k = 0; k < moves / 2; k++)); do
    script+=(mousemove $((ORIGIN_X + $1)) $((ORIGIN_Y + $2)) sleep 0.004 mousemove $((ORIGIN_X + $3)) $((ORIGIN_Y + $4)) sleep 0.004)
  done
  game=$(cpu_ns "$GAME_PID")
  server=$(cpu_ns "$XVFB_PID")
  xdotool "${script[@]}"
  sleep 0.5
  echo $(($(cpu_ns "$GAME_PID") - game)) $(($(cpu_ns "$XVFB_PID") - server))
}
# One hover change's cost in microseconds: program, server, together. Sweeps over the
# board and over the panel take turns; the median of the rounds' differences is printed.
per_change() {
  local board panel games=() servers=() round
  # Two neighbouring inner lines of the start-up game (the horizontal ones below boxes
  # (0, 1) and (1, 1)), at the present cell size; and two points of the panel.
  local y=$((BOARD_Y + 2 * (cell - 1) + BOX_INSET))
  for round in 1 2 3 4 5; do
    read -r -a board <<< "$(sweep $((BOARD_X + BOX_INSET + cell / 2)) "$y" $((BOARD_X + BOX_INSET + cell + cell / 2)) "$y")"
    read -r -a panel <<< "$(sweep "$PANEL_X" "$PANEL_Y" "$PANEL_X" $((PANEL_Y + 1)))"
    games+=($(((board[0] - panel[0]) / moves / 1000)))
    servers+=($(((board[1] - panel[1]) / moves / 1000)))
  done
  local game server
  game=$(printf '%s\n' "${games[@]}" | sort -n | sed -n 3p)
  server=$(printf '%s\n' "${servers[@]}" | sort -n | sed -n 3p)
  echo "$1: program $game us, X server $server us, together $((game + server)) us a hover change (program ${games[*]}; server ${servers[*]})"
}
cell=$CELL
sleep 0.5
per_change "${WIDTH} x ${HEIGHT}"
start_rss=$(rss_kib)
small_width=$WIDTH
small_height=$HEIGHT
# Maximized, as a window manager would: the whole screen.
xdotool windowmove --sync "$WINDOW" 0 0
xdotool windowsize --sync "$WINDOW" 3840 2160
sleep 1
read_geometry "$WINDOW"
cell=$(( (WIDTH - BOARD_X) / 20 < (HEIGHT - BOARD_Y) / 20 ? (WIDTH - BOARD_X) / 20 : (HEIGHT - BOARD_Y) / 20 ))
per_change "${WIDTH} x ${HEIGHT}"
echo "resident memory: start-up $((start_rss / 1024)) MiB, at 3840 x 2160 $(($(rss_kib) / 1024)) MiB"
for ((round = 1; round <= rounds; round++)); do
  xdotool windowsize --sync "$WINDOW" "$small_width" "$small_height"
  sleep 0.7
  small=$(rss_kib)
  xdotool windowsize --sync "$WINDOW" 3840 2160
  sleep 0.7
  echo "round $round: $((small / 1024)) MiB back at the start-up size ($(((small - start_rss) / 1024)) MiB over start-up), $(($(rss_kib) / 1024)) MiB at 3840 x 2160"
done
