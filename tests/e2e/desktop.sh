#!/usr/bin/env bash
# End to end under a real EWMH window manager: what the desktop sees of the main window
# and of the About box, that the About box keeps the keyboard while it is open, and that
# minimize, maximize and the window manager's close do what a player expects.
# Arguments: the program, and the window manager (openbox, xfwm4, mutter or kwin).
set -euo pipefail
cd "$(dirname "$0")/../.."
TARNHOLD=${1:-build/tarnhold}
WM=${2:-openbox}
source tests/e2e/xsession.sh
in_private_session "$@"
prop() { xprop -id "$1" "$2" 2> /dev/null; } # window, property
has() { prop "$1" "$2" | grep -q -- "$3"; }   # window, property, word
lacks() { ! has "$@"; }
centre() { (read_geometry "$1"; echo "$((ORIGIN_X + WIDTH / 2)) $((ORIGIN_Y + HEIGHT / 2))"); }
# Waits for a state, not a time: up to 30 s, which only a busy machine comes near.
wait_for() { for _ in $(seq 600); do "$@" && return 0; sleep 0.05; done; return 1; }
# The Motif hints hold flags, functions (minimize 0x8, maximize 0x10) and decorations (0x20, 0x40).
asks_no_minimize_or_maximize() {
  local flags functions decorations
  IFS=', ' read -r flags functions decorations _ <<< "$(prop "$1" _MOTIF_WM_HINTS | sed 's/.*= //')"
  [ $((functions & 0x18)) -eq 0 ] && [ $((decorations & 0x60)) -eq 0 ]
}
centred_on() { # window, other: their centres within a pixel
  local ax ay mx my
  read -r ax ay <<< "$(centre "$1")"
  read -r mx my <<< "$(centre "$2")"
  echo "centres $ax,$ay and $mx,$my"
  [ $((ax - mx)) -ge -1 ] && [ $((ax - mx)) -le 1 ] && [ $((ay - my)) -ge -1 ] && [ $((ay - my)) -le 1 ]
}
client_shot() { shoot "$work/root.png"; window_shot "$work/root.png" "$1"; }
has_focus() { [ "$(xdotool getwindowfocus)" = "$1" ]; }

load_layout
start_display
start_window_manager "$WM"
start_game
main=$WINDOW

# The main window: an ordinary, listed, top-level window with every action of a sizable window.
expect "main window is of the normal type" has "$main" _NET_WM_WINDOW_TYPE "= _NET_WM_WINDOW_TYPE_NORMAL$"
expect "main window is transient for nothing" lacks "$main" WM_TRANSIENT_FOR "window id"
expect "main window is not modal" lacks "$main" _NET_WM_STATE MODAL
for action in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE MOVE CLOSE; do
  expect "main window allows $action" has "$main" _NET_WM_ALLOWED_ACTIONS "_NET_WM_ACTION_$action\b"
done
expect "main window is in the client list" bash -c "wmctrl -l | grep -qF '$WINDOW_TITLE'"
expect "main window has its 32 and 16 pixel icons" bash -c "xprop -id $main _NET_WM_ICON | grep -q 'Icon (32 x 32)' &&
  xprop -id $main _NET_WM_ICON | grep -q 'Icon (16 x 16)'"
expect "main window names the program's desktop entry" has "$main" WM_CLASS '"tarnhold"'

# Minimize and restore through the window manager: the window comes back as it was. Enter
# (Apply) fits the board to the window first, as the restore's size change does.
keys Return
move "$PANEL_X" "$PANEL_Y"
client_shot "$work/before.png"
xdotool windowminimize "$main"
expect "minimized, the window is hidden" wait_for has "$main" _NET_WM_STATE HIDDEN
wmctrl -i -a "$main"
expect "restored, the window shows again" wait_for lacks "$main" _NET_WM_STATE HIDDEN
# (the board side only: the text cursor blinks in the panel; some managers take a moment
# to show the window again)
board_as_before() {
  client_shot "$work/after.png"
  [ "$("$CONVERT" "$work/before.png" "$work/after.png" -crop +$BOARD_X+0 -compose difference -composite -format '%[fx:maxima]' info:)" = 0 ]
}
expect "the restored board shows what it showed before" wait_for board_as_before

# Maximized, the board follows the window: the cells grow to fit (square cells, 20 x 20 boxes).
read_geometry "$main"
normal="$ORIGIN_X $ORIGIN_Y $WIDTH $HEIGHT"
geometry_is() { read_geometry "$main"; [ "$ORIGIN_X $ORIGIN_Y $WIDTH $HEIGHT" "$1" "$2" ]; } # = or !=, geometry
wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
expect "maximized" wait_for has "$main" _NET_WM_STATE MAXIMIZED_HORZ
expect "maximized, the window grew" wait_for geometry_is != "$normal"
read_geometry "$main"
cell=$(( (WIDTH - BOARD_X) / 20 < (HEIGHT - BOARD_Y) / 20 ? (WIDTH - BOARD_X) / 20 : (HEIGHT - BOARD_Y) / 20 ))
expect "the board's cells grew with the window (cell $cell)" [ "$cell" -gt 20 ]
# The program draws the larger board once the window manager's new size reaches it.
last_box_drawn() {
  shoot "$work/max.png"
  [ "$(board_pixel "$work/max.png" $((19 * (cell - 1) + cell / 2)) 1)" = "$BLUE" ] &&
    [ "$(board_pixel "$work/max.png" $((20 * (cell - 1))) $((cell / 2)))" != "$BLACK" ]
}
expect "the last box's top border line is drawn in blue, and its right border line" wait_for last_box_drawn
wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
expect "restored from maximized" wait_for lacks "$main" _NET_WM_STATE MAXIMIZED_HORZ
expect "restored, the window has its size and place again" wait_for geometry_is = "$normal"

# The About box from the system-menu stand-in (a right click on the panel; its last entry).
click "$PANEL_X" "$PANEL_Y" 3
keys Up Return
about=$(timeout 60 xdotool search --sync --onlyvisible --name "$ABOUT_TITLE" | head -1)
expect "the About box opens" [ -n "$about" ]
if [ -n "$about" ]; then
  # The window manager sets the box's state once it has taken the box on.
  expect "About box is modal" wait_for has "$about" _NET_WM_STATE MODAL
  expect "About box is a dialog" has "$about" _NET_WM_WINDOW_TYPE "= _NET_WM_WINDOW_TYPE_DIALOG"
  expect "About box is the main window's" has "$about" WM_TRANSIENT_FOR "$(printf '0x%x' "$main")"
  for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    expect "About box does not allow $action" lacks "$about" _NET_WM_ALLOWED_ACTIONS "_NET_WM_ACTION_$action\b"
  done
  # openbox offers Minimize to every dialog whatever it asks; the box asks for no
  # minimize or maximize function or button (Motif hints: flags, functions, decorations).
  expect "About box asks for no minimize or maximize" asks_no_minimize_or_maximize "$about"
  expect "About box is centred on the main window" wait_for centred_on "$about" "$main"
  expect "About box has the keyboard" wait_for has_focus "$about"
  # A click on the main window while the box is open: the box takes the keyboard back, so
  # Escape still reaches it. (kwin declines the box's request to be the active window and
  # keeps the main window's title lit; the keys go to the box all the same.)
  click $((BOARD_X + 100)) $((BOARD_Y + 100))
  if [ "$WM" != kwin ]; then
    expect "after a click on the main window the About box has the keyboard again" wait_for has_focus "$about"
  fi
  keys Escape
  expect "the About box closes on Escape" wait_for bash -c "! xdotool search --onlyvisible --name '$ABOUT_TITLE' > /dev/null"
  expect "the main window has the keyboard again" wait_for has_focus "$main"
fi

# The system-menu stand-in's Move and Size hand the pointer to the window manager, which
# moves or sizes the window with it until a click.
pointer_drags() { # menu entries to go down, dx, dy: the window's place and size before and after
  read_geometry "$main"
  local before="$ORIGIN_X $ORIGIN_Y $WIDTH $HEIGHT"
  click "$PANEL_X" "$PANEL_Y" 3
  keys $(printf 'Down %.0s' $(seq "$1")) Return
  xdotool mousemove_relative --sync "$2" "$3"
  wait_for geometry_is != "$before" > /dev/null
  xdotool click 1
  sleep 0.3 # the last moves of the drag, if any, before the place is read
  read_geometry "$main"
  echo "$before $ORIGIN_X $ORIGIN_Y $WIDTH $HEIGHT"
}
# mutter starts a pointer move or size only while a button is held, and the entries are
# chosen with a key or a released button: there GNOME's own window menu moves and sizes.
if [ "$WM" = mutter ]; then
  echo "known: under mutter the menu's Move and Size leave the window where it is"
else
  read -r x0 y0 w0 h0 x1 y1 w1 h1 <<< "$(pointer_drags 1 60 40)" # Restore is off: Move comes first
  expect "Move moves the window with the pointer (by $((x1 - x0)), $((y1 - y0)))" [ "$((x1 - x0)),$((y1 - y0)),$((w1 - w0))" = "60,40,0" ]
  read -r x0 y0 w0 h0 x1 y1 w1 h1 <<< "$(pointer_drags 2 40 30)"
  expect "Size sizes the window with the pointer (by $((w1 - w0)), $((h1 - h0)))" [ "$((w1 - w0)),$((h1 - h0)),$((x1 - x0))" = "40,30,0" ]
fi

# The window manager's close ends the program with status 0.
wmctrl -i -c "$main"
await_exit
expect "the window manager's close ended the program with status 0 ($EXIT_STATUS)" [ "$EXIT_STATUS" = 0 ]

finish "desktop under $WM"
