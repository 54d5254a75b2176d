"""Shared by the end-to-end scripts written in Python, as xsession.sh is by the shell ones:
the layout facts from the program, the game's window on the X display (its place, the
pointer, keys, screenshots and pixels), a tally of checks, and the processes a script
starts, ended by their ids when it exits, however it exits.

The display is the caller's ($DISPLAY); start_display in xsession.sh makes one."""
import atexit
import os
import re
import shlex
import subprocess
import sys

CONVERT = "/usr/bin/convert"  # the real ImageMagick, whatever else is on the PATH


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


# --- Checks and their tally: check takes a truth; finish reports and exits. ---
_tally = {"passed": 0, "failed": 0}


def check(ok, what, seen=None):
    _tally["passed" if ok else "failed"] += 1
    print(("ok: " if ok else "FAILED: ") + what + ("" if ok or seen is None else f" (seen: {seen!r})"), flush=True)
    return ok


def finish(name):
    print(f"{name}: {_tally['passed']} passed, {_tally['failed']} failed", flush=True)
    sys.exit(0 if _tally["failed"] == 0 else 1)


# --- Processes: every one started here is ended by its id at exit. ---
_started = []


def start(command, **options):
    process = subprocess.Popen(command, **options)
    _started.append(process)
    return process


@atexit.register
def _stop_all():
    for process in reversed(_started):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=3)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def exit_status(process, seconds=5):
    """The process's exit status once it ends within the time, else "running"."""
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        return "running"


# --- The window's facts from the program: control centres by name (COLUMNS_X, ...), the
# board's rectangle (BOARD_X, BOARD_Y, ...), the colours (GREEN, BLUE, ...) as rrggbb, the
# windows' titles (WINDOW_TITLE, ABOUT_TITLE). ---
def load_layout(program):
    tool = os.path.join(os.path.dirname(program), "tarnhold_layout")
    facts = {}
    for word in shlex.split(run(tool)):
        name, value = word.split("=", 1)
        if value.lstrip("-").isdigit():
            facts[name] = int(value)
        else:
            facts[name] = value.lower() if re.fullmatch("[0-9A-F]{6}", value) else value
    return facts


class Window:
    """A top-level window of the game by its name: its client area's place on the screen,
    and the pointer, keys and pixels in client pixels."""

    def __init__(self, name, seconds=20):
        found = subprocess.run(["timeout", str(seconds), "xdotool", "search", "--sync", "--onlyvisible", "--name", name],
                               capture_output=True, text=True).stdout.split()
        self.id = found[0] if found else None
        if self.id is not None:
            self.read_geometry()

    def read_geometry(self):
        # xwininfo's absolute position holds under a reparenting window manager too.
        info = dict(line.strip().split(":", 1) for line in run("xwininfo", "-id", self.id).splitlines() if ":" in line)
        self.x = int(info["Absolute upper-left X"])
        self.y = int(info["Absolute upper-left Y"])
        self.width = int(info["Width"])
        self.height = int(info["Height"])

    def move(self, x, y):
        run("xdotool", "mousemove", "--sync", str(self.x + x), str(self.y + y))

    def click(self, x, y, button=1):
        self.move(x, y)
        run("xdotool", "click", str(button))

    def shoot(self, path):
        run("import", "-window", "root", path)
        return path

    def pixel(self, shot, x, y):
        """The colour of a client pixel on a screenshot, as rrggbb."""
        return run(CONVERT, shot, "-format", f"%[hex:u.p{{{self.x + x},{self.y + y}}}]", "info:").strip().lower()


def keys(*names, delay=60):
    run("xdotool", "key", "--delay", str(delay), *names)
