#!/usr/bin/python3
"""The game as a screen reader meets it, on a real accessibility bus: the window's tree
(names, roles, states, labels, reading order), then a short game played with the keyboard
alone, heard through the bus's events, seen on screenshots and read back from the board.

Run by accessibility.sh inside dbus-run-session on an X display. Prints a line a check
and "N passed, N failed"."""
import os
import random
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import Window, check, exit_status, finish, keys as send_keys, load_layout, start  # noqa: E402

TARNHOLD, WORK = sys.argv[1], sys.argv[2]
facts = load_layout(TARNHOLD)

# The accessibility bus, as a desktop session starts it, and the game told to use it.
start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
time.sleep(0.5)
game = start([TARNHOLD], env=dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))


def find_window():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Tarnhold" and app.childCount > 0:
                return app[0]
        time.sleep(0.1)
    return None


window = find_window()
if not check(window is not None, "the game is on the accessibility bus"):
    finish("screen reader")


# The tree, in the order a screen reader reads it: each group box holds the controls
# inside it, and each object names what holds it as its parent.
def walk(holder, depth=0):
    for index, child in enumerate(holder):
        yield depth, holder, index, child
        yield from walk(child, depth + 1)


tree = list(walk(window))
expected = [
    (0, "panel", "Start settings"), (1, "text", "SquareNum (x)"), (1, "label", "SquareNum (x)"),
    (1, "text", "SquareNum (y)"), (1, "label", "SquareNum (y)"), (1, "check box", "Green player starts"),
    (1, "push button", "Start new game"), (0, "panel", "Other settings"), (1, "text", "PenWidth"),
    (1, "label", "PenWidth"), (1, "check box", "x and y have same size"), (1, "check box", "AutoScore"),
    (1, "push button", "Apply"), (0, "panel", "Score"), (1, "image", "Green ring"),
    (1, "text", "Score of the green player (ring)"), (1, "image", "Blue cross"),
    (1, "text", "Score of the blue player (cross)"), (0, "push button", "Take back"), (0, "panel", "Green player"),
    (1, "combo box", "Person"), (2, "list", "Green player"), (3, "list item", "Person"),
    (3, "list item", "Computer, easy"), (3, "list item", "Computer, medium"), (3, "list item", "Computer, hard"),
    (0, "panel", "Blue player"), (1, "combo box", "Person"),
    (2, "list", "Blue player"), (3, "list item", "Person"), (3, "list item", "Computer, easy"),
    (3, "list item", "Computer, medium"), (3, "list item", "Computer, hard"), (0, "canvas", "Board, 20 by 20 boxes"),
    (1, "list item", "Dot 1, 1. The arrow keys pick a line. H gives a hint, O an overview. Ctrl+Z takes back."),
]
seen = [(depth, child.getRoleName(), child.name) for depth, _, _, child in tree]
check(seen == expected, "every object named, in reading order, inside its group", seen)
strays = [(child.name, child.parent.name if child.parent else None, child.getIndexInParent())
          for _, holder, index, child in tree
          if child.parent is None or child.parent.name != holder.name or child.getIndexInParent() != index]
check(not strays, "each object names what holds it as its parent, and its place there", strays)
by_name = {child.name: child for _, _, _, child in tree if child.getRoleName() != "label"}


def states(accessible):
    return {pyatspi.stateToString(state) for state in accessible.getState().getStates()}


for name in ("Score of the green player (ring)", "Score of the blue player (cross)"):
    check("read only" in states(by_name[name]) and "editable" not in states(by_name[name]),
          f"{name} is read-only, not editable", states(by_name[name]))
for name in ("SquareNum (x)", "SquareNum (y)", "PenWidth"):
    labels = [relation.getTarget(0).name for relation in by_name[name].getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    check(labels == [name], f"the {name} box is labelled by its label", labels)
for label in (child for _, _, _, child in tree if child.getRoleName() == "label"):
    boxes = [(relation.getTarget(0).getRoleName(), relation.getTarget(0).name) for relation in label.getRelationSet()
             if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR]
    check(boxes == [("text", label.name)], f"the label {label.name} is the label of its box", boxes)
# A reader's own actions work the controls as a click does.
autoscore = by_name["AutoScore"]
actions = autoscore.queryAction()
toggle = [actions.getName(k) for k in range(actions.nActions)].index("Toggle")
for _ in range(2):
    was = "checked" in states(autoscore)
    actions.doAction(toggle)
    check(("checked" in states(autoscore)) != was, f"the reader's Toggle turns AutoScore {'off' if was else 'on'}",
          states(autoscore))
board = by_name["Board, 20 by 20 boxes"]
check(board.description == "Green to move. Green 0, Blue 0.", "the board says whose turn it is", board.description)

# What the bus tells a screen reader from here on.
heard = []


def listen(event):
    heard.append((event.type, event.source.name, event.detail1, event.source.getRoleName()))


pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused", "object:state-changed:showing",
                                       "object:property-change:accessible-name",
                                       "object:property-change:accessible-description")


def pump(seconds=1.0):
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()


def heard_of(kind, name):
    return any(event[0].startswith(kind) and event[1] == name and (kind != "object:state-changed:focused" or event[2] == 1)
               for event in heard)


# Keyboard alone from here: a click only puts the window's focus on its first box.
main = Window(facts["WINDOW_TITLE"])
if not check(main.id is not None, "the game's window is on the screen"):
    finish("screen reader")
main.click(facts["COLUMNS_X"], facts["COLUMNS_Y"])
main.move(-main.x, -main.y)
pump(0.5)


def keys(*names, seconds=1.0):
    send_keys(*names)
    pump(seconds)


def last_focused():
    focused = [event[1] for event in heard if event[0] == "object:state-changed:focused" and event[2] == 1]
    return focused[-1] if focused else None


def last_focus_event():
    """The role and name of what the bus last said took the focus: what a reader that
    follows focus events reads."""
    focused = [(event[3], event[1]) for event in heard if event[0] == "object:state-changed:focused" and event[2] == 1]
    return focused[-1] if focused else None


keys(*["Tab"] * 12)  # "Take back" has nothing to take back yet: Tab passes it by
check(last_focused() == "Dot 1, 1. The arrow keys pick a line. H gives a hint, O an overview. Ctrl+Z takes back.",
      "Tab reaches the board and the reader's focus ends on its cursor", heard[-5:])
keys("Right", "Down")
check(last_focused() == "Line from dot 2, 1 to dot 2, 2, free. The box on the left has 2 sides. The box on the right has 1 side.",
      "the arrow keys select a line the reader hears", heard[-5:])
keys("space")
claim = "Green claimed the line from dot 2, 1 to dot 2, 2. Blue won 1 box."
check(last_focused() == claim, "the reader hears what the claim did", heard[-5:])
check(heard_of("object:property-change:accessible-description", "Board, 20 by 20 boxes"),
      "the board tells of its new state", heard[-5:])
check(board.description == "Blue to move. Green 0, Blue 1.", "the board's description after the claim", board.description)

# The screen shows the same game, and the cursor's focus mark.
shot = main.shoot(os.path.join(WORK, "keyboard.png"))


def pixel(x, y):
    return main.pixel(shot, facts["BOARD_X"] + x, facts["BOARD_Y"] + y)


check(pixel(20, 11) == facts["GREEN"], "the line green claimed is green on the screen", pixel(20, 11))
check(pixel(11, 20) == facts["BLUE"], "AutoScore's line is blue", pixel(11, 20))
check(pixel(11, 11) == facts["BLUE"], "box (1, 1) holds blue's cross", pixel(11, 11))
# The cursor is on the dot at board pixel (20, 20); its ring lies 4 pixels out with the 2-pixel pen.
marks = [pixel(x, y) for x, y in ((16, 16), (24, 16), (16, 24), (24, 24))]
check(all(mark == "ffffff" for mark in marks), "the focus mark rings the cursor's dot", marks)

# Blue plays on by keyboard; Enter claims as Space does.
keys("Right", "Right", "Return")
check(last_focused() == "Blue claimed the line from dot 3, 2 to dot 4, 2.", "Enter claims too", heard[-5:])
check(board.description == "Green to move. Green 0, Blue 1.", "the turn passed to green", board.description)
scores = [by_name[name].queryText().getText(0, -1) for name in
          ("Score of the green player (ring)", "Score of the blue player (cross)")]
check(scores == ["0", "1"], "the score boxes read 0 and 1", scores)
# A client on the bus is offered no way to write into a score box, and a try changes nothing.
score_box = by_name["Score of the blue player (cross)"]
try:
    score_box.queryEditableText().setTextContents("99")
    offered = True
except NotImplementedError:
    offered = False
pump(0.3)
check(not offered, "a score box offers the bus no editing")
check(score_box.queryText().getText(0, -1) == "1", "the blue score still reads 1", score_box.queryText().getText(0, -1))
check(by_name["PenWidth"].queryEditableText() is not None, "a box a person types in offers editing")



# Announcements leave the focus on the bus where the keyboard is; while another window has
# the keyboard, nothing of the main window says it is focused.
def focused_on_the_bus():
    return [child.name for _, _, _, child in walk(window) if "focused" in states(child)]


keys("shift+Tab", *["shift+Tab"] * 8, "ctrl+a", "4", "Return")  # the PenWidth box, then Enter applies
check(any(event[0] == "object:state-changed:showing" and event[1].startswith("Applied. Pen width 4.") for event in heard),
      "Apply's announcement shows on the bus", heard[-5:])
check(focused_on_the_bus() == ["PenWidth"], "after Apply by Enter the bus's focus is the PenWidth box", focused_on_the_bus())
keys("shift+Tab", "space")  # Start new game
check(focused_on_the_bus() == ["Start new game"], "after Start new game the bus's focus is the button",
      focused_on_the_bus())

# The blue player's list, closed: its entries neither show nor say they are focused, and
# the box has the focus; dropped down, the list and its current entry have it.
keys(*["Tab"] * 8)  # a new game: nothing to take back, so on past the green player's list
combo = next(child for _, holder, _, child in walk(window) if child.getRoleName() == "combo box" and holder.name == "Blue player")
entries = list(combo[0])


def entry_states():
    return [sorted(states(entry) & {"showing", "visible", "focused"}) for entry in entries]


check(focused_on_the_bus() == ["Person"], "on the closed list the bus's focus is its box", focused_on_the_bus())
check(entry_states() == [[]] * 4, "a closed list's entries neither show nor have the focus", entry_states())
keys("alt+Down")
check(focused_on_the_bus() == ["Blue player", "Person"], "dropped down, the list and its current entry have the focus",
      focused_on_the_bus())
check(last_focus_event() == ("list item", "Person"), "dropped down, the last focus event names the current entry",
      heard[-5:])
check(entry_states() == [["focused", "showing", "visible"]] + [["showing", "visible"]] * 3,
      "a dropped list's entries show", entry_states())
keys("Down")
check(focused_on_the_bus() == ["Blue player", "Computer, easy"], "the focus follows the arrow in the dropped list",
      focused_on_the_bus())
check(last_focus_event() == ("list item", "Computer, easy"), "the last focus event names the entry the arrow reached",
      heard[-5:])
keys("Escape")
check(focused_on_the_bus() == ["Person"], "closed again, the box has the focus and keeps its choice",
      focused_on_the_bus())
check(last_focus_event() == ("combo box", "Person"), "closed again, the last focus event names the box", heard[-5:])
# Any keys in the dropped list, in any order: the last focus event names the entry under
# the keyboard each time, the box once the list closes.
choices = [entry.name for entry in entries]
moves = {"Up": lambda row: max(row - 1, 0), "Down": lambda row: min(row + 1, len(choices) - 1),
         "Home": lambda row: 0, "End": lambda row: len(choices) - 1}
order = random.Random(50)
keys("alt+Down")
row = 0
for _ in range(10):
    key = order.choice(sorted(moves))
    row = moves[key](row)
    keys(key, seconds=0.4)
    check(last_focus_event() == ("list item", choices[row]), f"after {key} in the dropped list the focus event names "
          f"{choices[row]}", heard[-3:])
keys("Escape")
check(last_focus_event() == ("combo box", "Person"), "closed by Escape, the focus event names the box", heard[-3:])
check(entry_states() == [[]] * 4, "closed again, the entries do not show", entry_states())
keys("Tab")
main.click(facts["PANEL_X"], facts["PANEL_Y"], button=3)
keys("Up", "Return")  # the window menu's last entry: the About box
about = Window(facts["ABOUT_TITLE"], seconds=10)
check(about.id is not None, "the About box is open")
pump(0.5)
check(focused_on_the_bus() == [], "while the About box has the keyboard nothing of the main window is focused",
      focused_on_the_bus())
keys("Escape")
pump(0.5)
keys("Escape")
status = exit_status(game)
check(status == 0, "Escape on the board ends the program with status 0", status)
finish("screen reader")
