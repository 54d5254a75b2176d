#!/usr/bin/env bash
# The game on a Wayland compositor (weston, headless, drawing with pixman): it starts as a
# native Wayland client of a Wayland session, shows its board and panel, and ends on a
# termination signal.
set -euo pipefail
cd "$(dirname "$0")/../.."
TARNHOLD=$(realpath "${1:-build/tarnhold}")
CONVERT=/usr/bin/convert
eval "$("$(dirname "$TARNHOLD")/tarnhold_layout" 2> /dev/null)" # GREEN, BLUE
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=tarnhold-$$
failures=0
result() { # ok?, what
  if [ "$1" = 0 ]; then echo "ok: $2"; else echo "FAILED: $2"; failures=$((failures + 1)); fi
}
stop_all() {
  local status=$?
  kill ${GAME_PID:-} ${WESTON_PID:-} 2> /dev/null || true
  wait 2> /dev/null || true
  exit "$status"
}
trap stop_all EXIT
# Pixels of exactly one colour in a picture.
count() { "$CONVERT" "$1" -fill black +opaque "#$2" -fill white -opaque "#$2" -format '%[fx:round(mean*w*h)]' info:; }

# --debug lets weston-screenshooter take pictures of the output.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --socket="$socket" \
  --idle-time=0 --debug > "$work/weston.log" 2>&1 &
WESTON_PID=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.05; done
result "$([ -S "$XDG_RUNTIME_DIR/$socket" ]; echo $?)" "weston is up"

# As a Wayland session starts a program: the session type set, no platform forced, and no X
# display to fall back to, so what shows is drawn by Qt's Wayland platform.
(unset DISPLAY QT_QPA_PLATFORM; WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland exec "$TARNHOLD") > "$work/game.log" 2>&1 &
GAME_PID=$!

# Screenshots until the board shows: its border lines in both players' colours and, in the
# panel, the mark icons' pure green ring and pure blue cross (the icons' own 16 colours).
shown=1
for _ in $(seq 40); do
  sleep 0.25
  rm -f "$work"/shots/*.png
  mkdir -p "$work/shots"
  (cd "$work/shots" && WAYLAND_DISPLAY=$socket weston-screenshooter > /dev/null 2>&1) || continue
  shot=$(ls "$work"/shots/*.png 2> /dev/null | head -1)
  [ -n "$shot" ] || continue
  green=$(count "$shot" "$GREEN") blue=$(count "$shot" "$BLUE") ring=$(count "$shot" 00FF00) cross=$(count "$shot" 0000FF)
  if [ "$green" -ge 200 ] && [ "$blue" -ge 200 ] && [ "$ring" -ge 100 ] && [ "$cross" -ge 100 ]; then
    shown=0
    cp "$shot" "$work/screen.png"
    break
  fi
done
result "$shown" "the board's border colours and the panel's icons show (${green:-?} green and ${blue:-?} blue border pixels, ${ring:-?} ring and ${cross:-?} cross pixels)"

kill -TERM "$GAME_PID"
for _ in $(seq 50); do kill -0 "$GAME_PID" 2> /dev/null || break; sleep 0.1; done
result "$(kill -0 "$GAME_PID" 2> /dev/null; [ $? -ne 0 ]; echo $?)" "the program ends on a termination signal"
GAME_PID=

echo "pictures in $work"
[ "$failures" -eq 0 ] && echo "wayland: 0 failed" || { echo "wayland: $failures failed"; cat "$work/game.log"; exit 1; }
