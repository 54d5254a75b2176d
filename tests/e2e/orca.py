#!/usr/bin/python3
"""The game heard through Orca: every step of a keyboard game is checked against what Orca
says, as Orca writes it to its debug output ("SPEECH OUTPUT: '...'").

Run by orca.sh in a private D-Bus session on an X display. Prints a line a check and
"N passed, N failed"."""
import json
import os
import re
import subprocess
import sys
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import Window, check, exit_status, finish, keys, load_layout, start  # noqa: E402

TARNHOLD, WORK = sys.argv[1], sys.argv[2]
SETTINGS = os.path.join(WORK, "orca")
LOG = os.path.join(WORK, "orca.log")  # a copy, for reading after a failure

# Speech on, but no speech server: nothing is spoken aloud and no speech-dispatcher starts.
os.makedirs(SETTINGS, exist_ok=True)
with open(os.path.join(SETTINGS, "user-settings.conf"), "w") as settings:
    json.dump({"general": {"enableSpeech": True, "speechServerFactory": "",
                           "activeProfile": ["Default", "default"], "startingProfile": ["Default", "default"]},
               "profiles": {"default": {"profile": ["Default", "default"]}},
               "keybindings": {}, "pronunciations": {}}, settings)

# Orca writes its debug output through a buffer, except to a terminal, where each line
# goes at once: its debug file is a pseudo-terminal whose other end this script reads.
reader, writer = os.openpty()
tty.setraw(writer)
os.set_blocking(reader, False)
start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
time.sleep(0.5)
start(["orca", "--replace", "--debug", "-u", SETTINGS, "--debug-file", os.ttyname(writer)],
      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
debug_output = []
heard_so_far = 0


def speech():
    """Everything Orca said since it started, in order."""
    while True:
        try:
            chunk = os.read(reader, 65536)
        except BlockingIOError:
            break
        if not chunk:
            break
        debug_output.append(chunk.decode("utf-8", errors="replace"))
    return re.findall(r"SPEECH OUTPUT: '(.*?)'\s*\{", "".join(debug_output))


def said_after(*names, expect=(), wait=30.0):
    """Presses the keys and returns what Orca said: once every expected phrase is said,
    or it has been quiet for a second, or the time is up."""
    global heard_so_far
    if names:
        keys(*names)
    deadline = time.time() + wait
    count, quiet_since = len(speech()), time.time()
    while time.time() < deadline:
        time.sleep(0.1)
        said = speech()
        if expect and all(phrase in [one.strip() for one in said[heard_so_far:]] for phrase in expect):
            time.sleep(0.3) # what Orca says after them belongs here too
            break
        if len(said) != count:
            count, quiet_since = len(said), time.time()
        elif not expect and time.time() - quiet_since > 1.0:
            break
    new = speech()[heard_so_far:]
    heard_so_far += len(new)
    return new


def hears(what, names, *expected, unsaid=()):
    utterances = [utterance.strip() for utterance in said_after(*names, expect=expected)]
    check(all(phrase in utterances for phrase in expected) and not any(phrase in utterances for phrase in unsaid),
          what, utterances)


for _ in range(100):
    if "Screen reader on." in speech():
        break
    time.sleep(0.1)
check("Screen reader on." in speech(), "Orca is running")
said_after(wait=1)

game = start([TARNHOLD], env=dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
facts = load_layout(TARNHOLD)
main = Window(facts["WINDOW_TITLE"])
if not check(main.id is not None, "the game's window is on the screen"):
    finish("Orca")
# The keyboard from here on; a click only gives the window the keyboard, in its first box.
main.click(facts["COLUMNS_X"], facts["COLUMNS_Y"])
main.move(-main.x, -main.y)
hears("the first box is read inside its group", [], "Start settings panel.", "SquareNum (x) text.")

# The panel's number boxes read as they stand; a group's name is said on entering it, once.
hears("a box holding 20 is read as twenty", ["Tab"], "SquareNum (y) text.", "20 selected.",
      unsaid=["Start settings panel."])
hears("a box holding 2 is read as two, in the next group", ["Tab", "Tab", "Tab"],
      "Other settings panel.", "PenWidth text.", "2 selected.")
said_after("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")

# Tab through the panel onto the board.
hears("on entering the board: its size, the cursor, whose turn it is and both scores", ["Tab"] * 12,
      "Board, 20 by 20 boxes canvas.", "Dot 1, 1. The arrow keys pick a line. H gives a hint, O an overview. Ctrl+Z takes back.", "Green to move. Green 0, Blue 0.")
hears("at the edge, that the cursor cannot go further", ["Up"],
      "Edge of the board: the cursor stays on dot 1, 1.")
hears("an arrow step: the line, whose it is and the box beside it", ["Right"],
      "Line from dot 1, 1 to dot 2, 1, green's. The box below has 2 sides.")
hears("a free line and the sides of the boxes either side", ["Down"],
      "Line from dot 2, 1 to dot 2, 2, free. The box on the left has 2 sides. The box on the right has 1 side.")
hears("where am I: the selection, the turn and the scores", ["KP_Enter"],
      "Line from dot 2, 1 to dot 2, 2, free. The box on the left has 2 sides. The box on the right has 1 side.",
      "Green to move. Green 0, Blue 0.")
hears("Space claims; AutoScore hands the box over and the turn passes", ["space"],
      "Green claimed the line from dot 2, 1 to dot 2, 2. Blue won 1 box.", "Blue to move. Green 0, Blue 1.")
hears("Space on a claimed line: why nothing happened", ["space"],
      "Nothing claimed: the line from dot 2, 1 to dot 2, 2 is green's already.")
said_after("Right")
hears("the other player steps on", ["Right"],
      "Line from dot 3, 2 to dot 4, 2, free. The box above has 1 side. The box below has 0 sides.")
hears("Enter claims as Space does", ["Return"],
      "Blue claimed the line from dot 3, 2 to dot 4, 2.", "Green to move. Green 0, Blue 1.")

# Back to the panel: a new game of another size, a refused size, and Apply.
hears("back from the board into the blue player's group: the list of who plays blue and its choice", ["shift+Tab"],
      "Blue player panel.", "Person combo box.")
hears("back into the green player's group: the list of who plays green", ["shift+Tab"],
      "Green player panel.", "Person combo box.")
hears("back onto Take back, now that there is a claim to take back", ["shift+Tab"], "Take back push button.")
hears("back into the score group: the blue player's score", ["shift+Tab"],
      "Score panel.", "Score of the blue player (cross) read only text.", "1 selected.")
said_after(*["shift+Tab"] * 9, "ctrl+a", "5", "Tab", "ctrl+a", "3", "Tab", "Tab")
hears("Start new game tells of the new game and who moves first", ["space"],
      "notification New game of 5 by 3 boxes. Green moves first.")
hears("where am I after the announcement: the button under the keyboard", ["KP_Enter"], "Start new game push button.")
said_after("shift+Tab", "shift+Tab", "shift+Tab", "ctrl+a", "1", "Tab", "Tab", "Tab")
hears("a refused size says why and that the game goes on", ["space"],
      "notification No new game: columns and rows each go from 2 to 1000. The game goes on.")
said_after("Tab", "ctrl+a", "4", "Tab", "Tab")
hears("a check box says its state as it changes", ["space"], "not checked")
said_after("Tab")
hears("Apply tells what it changed", ["space"], "notification Applied. Pen width 4. AutoScore off.")
said_after("shift+Tab", "shift+Tab", "shift+Tab", "ctrl+a", "3")
hears("Enter in a box applies and tells what it changed", ["Return"], "notification Applied. Pen width 3.")
hears("where am I after the announcement: the box under the keyboard", ["KP_Enter"], "PenWidth text.", "3.")
hears("a digit typed next is echoed", ["7"], "7")
hears("the board of the new game", ["Tab"] * 8, "Board, 5 by 3 boxes canvas.", "Dot 1, 1. The arrow keys pick a line. H gives a hint, O an overview. Ctrl+Z takes back.")
hears("O sums the board up: the safe lines and the chains at the four corners", ["o"],
      "14 lines give nothing away. Chains: 1 box, the box below dot 1, 1; 1 box, the box below dot 5, 1; "
      "1 box, the box below dot 1, 3; 1 box, the box below dot 5, 3.")

# Without AutoScore the fourth side wins the box, and its player moves again.
said_after("Right", "Down")
hears("a box's third side is left for the other player", ["space"],
      "Green claimed the line from dot 2, 1 to dot 2, 2.", "Blue to move. Green 0, Blue 0.")
hears("the other player picks the box's last side", ["Left"],
      "Line from dot 1, 2 to dot 2, 2, free. The box above has 3 sides. The box below has 1 side.")
hears("the claim that wins a box, and the winner moves again", ["space"],
      "Blue claimed the line from dot 1, 2 to dot 2, 2. Blue won 1 box.", "Blue to move. Green 0, Blue 1.")
hears("Ctrl+Z takes it back: the line, whose it was, the box it won, and the turn", ["ctrl+z"],
      "Took back blue's line from dot 1, 2 to dot 2, 2 and blue's box.", "Blue to move. Green 0, Blue 0.")
hears("Ctrl+Y claims it again", ["ctrl+y"],
      "Claimed again: blue's line from dot 1, 2 to dot 2, 2 and blue's box.", "Blue to move. Green 0, Blue 1.")

hint = re.compile(r"Hint: the line from dot \d+, \d+ to dot \d+, \d+\. It (gives nothing away|takes \d+ box(es)?|"
                  r"hands over \d+ box(es)?[;,] .*)\.$")
keys("h")
deadline = time.time() + 10
while time.time() < deadline and not any(hint.match(one.strip()) for one in speech()[heard_so_far:]):
    time.sleep(0.1)
heard = [one.strip() for one in said_after()]
check(any(hint.match(one) for one in heard), "H: the line Hard would play for blue, and what it does", heard)

# Blue played by the computer: chosen in the panel, it moves at once when it is blue's move,
# and its move is said unasked where the keyboard is, in the words of a person's claim.
hears("back to the list of who plays blue", ["shift+Tab"], "Blue player panel.", "Person combo box.")
keys("Down")
computer_claim = re.compile(r"notification Blue, the computer, claimed the line from dot \d+, \d+ to dot \d+, \d+\."
                            r"( (Green|Blue) won \d+ box(es)?\.)* (Green|Blue) to move\. Green \d+, Blue \d+\.$")
deadline = time.time() + 10
while time.time() < deadline and not any(computer_claim.match(one.strip()) for one in speech()[heard_so_far:]):
    time.sleep(0.1)
heard = [one.strip() for one in said_after()]
check("notification Blue player: Computer, easy." in heard, "the computer's level is said as it is chosen", heard)
check(any(computer_claim.match(one) for one in heard),
      "the computer's move is said unasked: its line, the boxes it won, whose turn and the scores", heard)
hears("where am I: the list still has the keyboard", ["KP_Enter"], "Computer, easy combo box.")
hears("dropped down, the list is read by its group's name, then the entry under the keyboard", ["alt+Down"],
      "Blue player.", "List with 4 items.", "Computer, easy.")
hears("an arrow in the dropped list reads the next choice", ["Down"], "Computer, medium.")
hears("closed by Escape, the box keeps its choice", ["Escape"], "Computer, easy combo box.")

# Nothing of it was said as a label.
check(not any(utterance.endswith(" label.") for utterance in speech()), "no board item is called a label")

with open(LOG, "w", encoding="utf-8") as log:
    speech()
    log.write("".join(debug_output))

keys("Escape")
status = exit_status(game)
check(status == 0, "Escape on the board ends the program with status 0", status)
finish("Orca")
