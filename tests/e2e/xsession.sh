# Shared by the end-to-end test and the screenshot script: a private X display, the game
# in it, and the pointer, keys and pixels of its window. Source it; it cleans up on exit.

TARNHOLD=${TARNHOLD:-build/tarnhold}
CONVERT=/usr/bin/convert # the real ImageMagick, whatever else is on the PATH
work=${work:-$(mktemp -d)} # pictures and logs of this run
GAME_LOG=${GAME_LOG:-$work/game.log}

# Checks and their tally: result takes a status, expect runs a command; finish reports.
failures=${failures:-0}
result() { # status, what
  if [ "$1" = 0 ]; then echo "ok: $2"; else echo "FAILED: $2"; failures=$((failures + 1)); fi
}
expect() { # what, command...
  local what=$1
  shift
  if "$@" > "$work/out" 2>&1; then result 0 "$what"; else result 1 "$what"; cat "$work/out"; fi
}
finish() { # name of the run
  echo "pictures in $work"
  [ "$failures" -eq 0 ] && echo "$1: 0 failed" || { echo "$1: $failures failed"; exit 1; }
}

# The window's facts from the program itself: control centres by name (COLUMNS_X,
# COLUMNS_Y, APPLY_X, ...), a point of the panel (PANEL_X, PANEL_Y), the client size, the
# board's rectangle (BOARD_X, BOARD_Y, ...) and start-up cell (CELL), and the colours
# GREEN, BLUE, GREY and BLACK as RRGGBB. The tool is built beside the program.
load_layout() {
  local facts
  facts=$("$(dirname "$TARNHOLD")/tarnhold_layout" 2> /dev/null) || { echo "no layout facts" >&2; return 1; }
  eval "$facts"
}

# The screen is 1024 x 768 unless SCREEN_SIZE (WIDTHxHEIGHT) says otherwise.
start_display() {
  for number in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
    Xvfb ":$number" -screen 0 "${SCREEN_SIZE:-1024x768}x24" -nolisten tcp -noreset > /dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$number"
    # Ours must be the server that answers: one still going away can answer for a moment.
    for _ in $(seq 100); do
      kill -0 "$XVFB_PID" 2> /dev/null || break
      xdpyinfo > /dev/null 2>&1 && sleep 0.1 && kill -0 "$XVFB_PID" 2> /dev/null && return 0
      sleep 0.05
    done
    kill "$XVFB_PID" 2> /dev/null
  done
  echo "no X display could be started" >&2
  return 1
}

# An EWMH window manager on the display, as people run the game under: openbox (the
# default), xfwm4, mutter (GNOME's) or kwin (KDE's). All but openbox want a session bus
# (see in_private_session). Returns once the manager has announced itself on the root window.
start_window_manager() {
  case ${1:-openbox} in
    openbox) openbox --sm-disable > /dev/null 2>&1 & ;;
    xfwm4) xfwm4 --replace --sm-client-disable > "$work/wm.log" 2>&1 & ;;
    mutter) mutter --x11 --replace --sm-disable > "$work/wm.log" 2>&1 & ;;
    kwin)
      # KDE's helpers start on the bus; they need the display before kwin asks for them.
      dbus-update-activation-environment DISPLAY="$DISPLAY" 2> /dev/null
      kwin_x11 --replace > "$work/wm.log" 2>&1 &
      ;;
    *) echo "unknown window manager $1" >&2; return 1 ;;
  esac
  WM_PID=$!
  local check
  # A busy machine can take tens of seconds to start a desktop's manager.
  for _ in $(seq 1200); do
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | sed -n 's/.*window id # //p')
    [ -n "$check" ] && xprop -id "$check" _NET_SUPPORTING_WM_CHECK > /dev/null 2>&1 && wmctrl -m > /dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "the window manager ($1) did not start" >&2
  return 1
}

# Runs the calling script again in a D-Bus session of its own, with a fresh home and
# runtime folder, so a desktop's window manager shares nothing with other programs. Call
# it first, with the script's arguments; it returns in the private session.
in_private_session() {
  [ -n "${TARNHOLD_PRIVATE_SESSION:-}" ] && return 0
  local home
  home=$(mktemp -d)
  mkdir -m 700 "$home/runtime"
  HOME=$home XDG_RUNTIME_DIR=$home/runtime TARNHOLD_PRIVATE_SESSION=1 work=$work \
    exec dbus-run-session -- bash "$0" "$@"
}

# Where a window's client area lies on the screen: ORIGIN_X, ORIGIN_Y, WIDTH and HEIGHT.
# (xwininfo's absolute position holds under a reparenting window manager too.)
read_geometry() {
  local info
  info=$(xwininfo -id "$1")
  ORIGIN_X=$(sed -n 's/.*Absolute upper-left X: *//p' <<< "$info")
  ORIGIN_Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<< "$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<< "$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<< "$info")
}

start_game() {
  QT_QPA_PLATFORM=xcb "$TARNHOLD" > "${GAME_LOG:-/dev/null}" 2>&1 &
  GAME_PID=$!
  WINDOW=$(timeout 60 xdotool search --sync --onlyvisible --name "$WINDOW_TITLE" | head -1)
  [ -n "$WINDOW" ] || { echo "the game's window did not appear" >&2; return 1; }
  read_geometry "$WINDOW"
  sleep 0.3
}

# Waits up to 30 s for the game to end: EXIT_STATUS is its exit status, or "running".
await_exit() {
  for _ in $(seq 300); do kill -0 "$GAME_PID" 2> /dev/null || break; sleep 0.1; done
  if kill -0 "$GAME_PID" 2> /dev/null; then
    EXIT_STATUS=running
    return
  fi
  EXIT_STATUS=0
  wait "$GAME_PID" || EXIT_STATUS=$?
  GAME_PID=
}

stop_all() {
  local status=$?
  kill ${GAME_PID:-} ${WM_PID:-} ${XVFB_PID:-} 2> /dev/null || true
  wait 2> /dev/null || true
  exit "$status"
}
trap stop_all EXIT

# Client pixels of the game's window.
move() { xdotool mousemove --sync $((ORIGIN_X + $1)) $((ORIGIN_Y + $2)); sleep 0.1; }
click() { move "$1" "$2"; xdotool click "${3:-1}"; sleep 0.15; } # x y [button]
keys() { xdotool key --delay 30 "$@"; sleep 0.15; }
type_text() { xdotool type --delay 30 "$1"; sleep 0.1; }

# The same on board pixels, which the window shows from (BOARD_X, BOARD_Y).
board_move() { move $((BOARD_X + $1)) $((BOARD_Y + $2)); }
board_click() { click $((BOARD_X + $1)) $((BOARD_Y + $2)); }
board_pixel() { pixel "$1" $((BOARD_X + $2)) $((BOARD_Y + $3)); } # shot x y

shoot() { import -window root "$1"; }
# The colour of a client pixel in a screenshot, as RRGGBB.
pixel() { "$CONVERT" "$1" -format "%[hex:u.p{$((ORIGIN_X + $2)),$((ORIGIN_Y + $3))}]" info:; }
window_shot() { "$CONVERT" "$1" -crop "${WIDTH}x${HEIGHT}+${ORIGIN_X}+${ORIGIN_Y}" +repage "$2"; }
