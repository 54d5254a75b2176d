# Shared by the end-to-end test and the screenshot script: a private X display, the game
# in it, and the pointer, keys and pixels of its window. Source it; it cleans up on exit.

TARNHOLD=${TARNHOLD:-build/tarnhold}
CONVERT=/usr/bin/convert # the real ImageMagick, whatever else is on the PATH

start_display() {
  for number in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
    Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$number"
    for _ in $(seq 100); do
      xdpyinfo > /dev/null 2>&1 && return 0
      sleep 0.05
    done
    kill "$XVFB_PID" 2> /dev/null
  done
  echo "no X display could be started" >&2
  return 1
}

start_game() {
  QT_QPA_PLATFORM=xcb "$TARNHOLD" > "${GAME_LOG:-/dev/null}" 2>&1 &
  GAME_PID=$!
  WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name "Tarnhold 1.0 by Velmar" | head -1)
  [ -n "$WINDOW" ] || { echo "the game's window did not appear" >&2; return 1; }
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  ORIGIN_X=$X
  ORIGIN_Y=$Y
  sleep 0.3
}

stop_all() {
  local status=$?
  kill ${GAME_PID:-} ${XVFB_PID:-} 2> /dev/null || true
  wait 2> /dev/null || true
  exit "$status"
}
trap stop_all EXIT

# Client pixels of the game's window.
move() { xdotool mousemove --sync $((ORIGIN_X + $1)) $((ORIGIN_Y + $2)); sleep 0.1; }
click() { move "$1" "$2"; xdotool click 1; sleep 0.15; }
keys() { xdotool key --delay 30 "$@"; sleep 0.15; }
type_text() { xdotool type --delay 30 "$1"; sleep 0.1; }

shoot() { import -window root "$1"; }
# The colour of a client pixel in a screenshot, as RRGGBB.
pixel() { "$CONVERT" "$1" -format "%[hex:u.p{$((ORIGIN_X + $2)),$((ORIGIN_Y + $3))}]" info:; }
window_shot() { "$CONVERT" "$1" -crop "${WIDTH}x${HEIGHT}+${ORIGIN_X}+${ORIGIN_Y}" +repage "$2"; }
