# SPDX-License-Identifier: GPL-3.0-or-later

"""A seeded storm of real X input against tallyframe on its own X desktop.

Bursts of random key presses, mouse buttons, drags, menus, window-manager closes
and X selections owned from outside are sent through XTest; after every burst the
program is checked from outside: it runs, the sanitizers said nothing, the fields
show what they hold, the secondary windows are single, and Figure gives the offset
that an independent model of the fields' texts gives. A run that ends the program
restarts it and goes on.

Each burst's events come from its own generator, seeded by the seed and the burst's
index, so a failing burst is replayed exactly with --seed S --first K --last K (from
a freshly started program), or with the bursts before it by --first 0 --last K.

With --screen-reader, Orca runs on the desktop throughout, listening to the keyboard as
a blind user's does: Qt's accessibility bridge then holds every key until Orca has
answered, and Orca's ending is a failure too.

Resident memory is sampled once a second. The rule: within one run of the program
lasting at least a minute, the highest sample of the last third of its life may
exceed the highest sample of its middle third by at most 64 MiB plus 10 %, and no
sample may exceed 1 GiB; memory that keeps growing with the events fails. (The
address sanitizer's quarantine of freed memory is held to 16 MiB here, so that its
filling up does not pass for growth; a paste of 10 MiB of digits takes some 40 MiB
for a moment.)
"""
import argparse
import os
import random
import re
import subprocess
import sys
import threading
import time
import unicodedata

import pyatspi
from gi.repository import GLib
from Xlib import X, XK, display
from Xlib.ext import xtest

from .calculator import ADDRESS, OFFSET
from .desktop import Desktop
from .offsetmodel import expected_offset
from .screenreader import ScreenReader
from .selections import own_selection
from .waiting import DesktopError, wait_for
from .x11 import visible_windows

SECONDARY = ["Instructions", "Yeah, Yeah, Yeah..."]
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "SUMMARY: AddressSanitizer", "SUMMARY: UndefinedBehaviorSanitizer")
MEMORY_CEILING = 1 << 30
MEMORY_SLACK = 64 << 20


class StormFailure(AssertionError):
    pass


def draws_nothing(character):
    return unicodedata.category(character) in ("Cc", "Cf", "Cs", "Zs", "Zl", "Zp")


def utf16_length(text):
    return sum(2 if ord(c) > 0xFFFF else 1 for c in text)


# -- what the X selections are set to from outside ---------------------------------------

SELECTION_CONTENTS = [
    (b"", "UTF8_STRING"), (b".5", "UTF8_STRING"), (b"5.", "UTF8_STRING"),
    (b"-1", "UTF8_STRING"), (b"\xff\xfe7\xc3", "UTF8_STRING"), (b"1\x002", "UTF8_STRING"),
    ("\u200f1".encode(), "UTF8_STRING"), ("\u202e23".encode(), "UTF8_STRING"),
    ("5\u0301".encode(), "UTF8_STRING"), ("5\U0001F600".encode(), "UTF8_STRING"),
    ("\U0001F600".encode(), "UTF8_STRING"), ("\uff11".encode(), "UTF8_STRING"),
    ("\u0661".encode(), "UTF8_STRING"), (b"12", "UTF8_STRING"), (b"75", "UTF8_STRING"),
    (b"3\xb5", "STRING"), (b"09", "STRING"), (b"3 ", "UTF8_STRING"), (b".3", "UTF8_STRING"),
    (" \u0969".encode(), "UTF8_STRING"), ("\uff19\uff19".encode(), "UTF8_STRING"),
]
BIG_DIGITS = (b"1234567890" * (1 << 20), "UTF8_STRING")  # 10 MiB


# -- real input through XTest -----------------------------------------------------------

MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}
EXTRA_KEYSYMS = ["F14", "F16", "F18", "F20", "XF86_Paste", "XF86_Copy"]


class Input:
    """Key and button events sent as a keyboard and mouse would, counted."""

    def __init__(self, name):
        XK.load_keysym_group("xf86")
        self.display = display.Display(name)
        self.root = self.display.screen().root
        self.events = 0
        self.keys_down, self.buttons_down = [], []
        self._map_missing_keysyms()

    def _map_missing_keysyms(self):
        """Keys Xvfb's keymap lacks get a spare keycode, as xdotool does."""
        info = self.display.display.info
        first, count = info.min_keycode, info.max_keycode - info.min_keycode + 1
        mapping = self.display.get_keyboard_mapping(first, count)
        spare = [first + i for i, row in enumerate(mapping) if not any(row) and first + i > 8]
        self.mapped = {}
        for name in EXTRA_KEYSYMS:
            keysym = XK.string_to_keysym(name)
            if keysym and not self.display.keysym_to_keycode(keysym):
                self.mapped[name] = spare.pop(0)
                self.display.change_keyboard_mapping(self.mapped[name], [(keysym, keysym)])
        self.display.sync()

    def _keycode(self, name):
        if name in self.mapped:
            return self.mapped[name]
        keysym = XK.string_to_keysym(name)
        keycode = self.display.keysym_to_keycode(keysym) if keysym else 0
        if not keycode:
            raise ValueError(f"no key for {name}")
        return keycode

    def _fake(self, kind, detail, **where):
        xtest.fake_input(self.display, kind, detail, **where)
        self.display.flush()
        self.events += 1
        time.sleep(0.004)

    def key_down(self, name):
        self._fake(X.KeyPress, self._keycode(name))
        self.keys_down.append(name)

    def key_up(self, name):
        self._fake(X.KeyRelease, self._keycode(name))
        if name in self.keys_down:
            self.keys_down.remove(name)

    def keys(self, combination):
        """'ctrl+shift+Insert': the modifiers held around the key."""
        *modifiers, key = combination.split("+")
        held = [MODIFIERS[m] for m in modifiers]
        for name in held:
            self.key_down(name)
        self.key_down(key)
        self.key_up(key)
        for name in reversed(held):
            self.key_up(name)

    def move(self, x, y):
        self._fake(X.MotionNotify, 0, root=self.root, x=int(x), y=int(y))

    def button_down(self, button):
        self._fake(X.ButtonPress, button)
        self.buttons_down.append(button)

    def button_up(self, button):
        self._fake(X.ButtonRelease, button)
        if button in self.buttons_down:
            self.buttons_down.remove(button)

    def release_all(self):
        for button in list(self.buttons_down):
            self.button_up(button)
        for name in list(self.keys_down):
            self.key_up(name)
        self.display.sync()

    def pointer_grabbed(self):
        """Whether another client holds the pointer, so that no click gets through."""
        status = self.root.grab_pointer(False, 0, X.GrabModeAsync, X.GrabModeAsync, 0, 0,
                                        X.CurrentTime)
        if status == X.GrabSuccess:
            self.display.ungrab_pointer(X.CurrentTime)
        self.display.sync()
        return status == X.AlreadyGrabbed

    def grab_keyboard(self):
        """Another client, this one, takes the keyboard for a moment."""
        self.root.grab_keyboard(False, X.GrabModeAsync, X.GrabModeAsync, X.CurrentTime)
        self.display.sync()
        time.sleep(0.1)
        self.display.ungrab_keyboard(X.CurrentTime)
        self.display.sync()


# -- the storm ---------------------------------------------------------------------------

BUTTONS = [1, 1, 1, 2, 3, 3, 8, 9]  # X buttons 8 and 9 are Back and Forward
DIGITS = list("0123456789")
OTHER_KEYS = ["a", "x", "minus", "period", "space", "BackSpace", "Delete", "Return",
              "Escape", "Left", "Right", "Home", "End", "shift+Left", "shift+Right",
              "shift+Home", "shift+End", "comma", "shift+a"]
CLIPBOARD_KEYS = ["shift+Insert", "ctrl+Insert", "shift+Delete", "ctrl+shift+Insert", "F14",
                  "F16", "F18", "F20", "XF86_Paste", "XF86_Copy", "ctrl+v", "ctrl+c", "ctrl+x",
                  "ctrl+z", "ctrl+a"]
CONTEXT_MENU_KEYS = ["u", "r", "t", "c", "p", "d", "s", "Down", "Up", "Return", "Escape"]
# The pace of a hand between a key that may open a menu and the next: a storm cannot
# wait for the menu, which half the time a box, a grab or the focus keeps shut.
MENU_PACE = 0.1


class Storm:
    def __init__(self, desktop, executable, seed, log=print, env=None, reader=None):
        self.desktop = desktop
        self.reader = reader  # the screen reader that listens throughout, if any
        self.executable = executable
        self.env = env  # added to the program's environment
        self.seed = seed
        self.log = log
        self.input = Input(desktop.env["DISPLAY"])
        self.program = None
        self.starts = 0
        self.checks = 0
        self.log_path = os.path.join(desktop.workdir.name, "tallyframe.log")
        self.log_offset = 0
        self.samples = []  # (time, resident bytes) of the running program
        self.memory_failure = None
        self.burst_index = None
        self.actions = []

    # -- the program -----------------------------------------------------------------

    def start(self):
        self.program = self.desktop.launch(self.executable, env=self.env)
        self.starts += 1
        self.calculator = self.program.window("Tallyframe")
        self.program.activate("Tallyframe")
        self.fields = {name: self.program.find(self.calculator, pyatspi.ROLE_TEXT, name)
                       for name in ADDRESS + OFFSET}
        self.samples = []
        threading.Thread(target=self._sample_memory, args=(self.program.process,),
                         daemon=True).start()

    def _sample_memory(self, process):
        samples = self.samples
        while process.poll() is None:
            try:
                with open(f"/proc/{process.pid}/status") as status:
                    for line in status:
                        if line.startswith("VmRSS:"):
                            samples.append((time.monotonic(), int(line.split()[1]) * 1024))
            except OSError:
                return
            time.sleep(1.0)

    def memory_verdict(self):
        samples = list(self.samples)
        if any(rss > MEMORY_CEILING for _, rss in samples):
            return f"resident memory passed {MEMORY_CEILING >> 20} MiB"
        if len(samples) < 60:
            return None
        third = len(samples) // 3
        middle = max(rss for _, rss in samples[third:2 * third])
        last = max(rss for _, rss in samples[2 * third:])
        if last > middle * 1.1 + MEMORY_SLACK:
            return (f"resident memory keeps growing: {middle >> 20} MiB at most in the middle"
                    f" third of the run, {last >> 20} MiB in the last")
        return None

    def sanitizer_output(self):
        with open(self.log_path, "rb") as log:
            log.seek(self.log_offset)
            new = log.read().decode(errors="replace")
        self.log_offset += len(new.encode(errors="replace"))
        if any(mark in new for mark in SANITIZER_MARKS):
            return new
        return None

    def fail(self, what):
        events = "\n    ".join(map(repr, self.actions))
        # Replayed as the tests run, from the folder above this package.
        tests = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        executable = (os.path.abspath(self.executable) if os.sep in self.executable
                      else self.executable)
        raise StormFailure(
            f"seed {self.seed}, burst {self.burst_index}: {what}\n"
            f"  replay: cd {tests} && {sys.executable} -m e2e.storm_x11 --executable"
            f" {executable} --seed {self.seed}{self.replay_options()}"
            f" --first {self.burst_index} --last {self.burst_index}\n"
            f"  the burst's actions:\n    {events}")

    def replay_options(self):
        return " --screen-reader" if self.reader else ""

    # -- where things are ------------------------------------------------------------

    def centre_of(self, role, name, within=None):
        found = pyatspi.findDescendant(within or self.calculator,
                                       lambda o: o.getRole() == role and o.name == name)
        if found is None:
            return None
        x, y, w, h = self.program.box(found)
        return x + w // 2, y + h // 2, w, h

    def point(self, target, rng_x, rng_y):
        """A point on a named target, or on the desktop away from the calculator."""
        try:
            if target == "desktop":
                x, y, w, h = self.program.box(self.calculator)
                return (x + w + 20 + rng_x * 150) % 1000, (y + h + 20 + rng_y * 100) % 740
            role = (pyatspi.ROLE_PUSH_BUTTON if target in ("Figure", "Reset", "Quit")
                    else pyatspi.ROLE_TEXT)
            found = self.centre_of(role, target)
            if found is None:
                return None
            x, y, w, h = found
            return x + (rng_x - 0.5) * (w - 4), y + (rng_y - 0.5) * (h - 4)
        except Exception:  # the calculator is gone
            return None

    # -- generating a burst ----------------------------------------------------------

    def generate(self, index):
        rng = random.Random(f"{self.seed}/{index}")
        actions = []
        while sum(cost for _, cost in actions) < 50:
            actions.append(self._action(rng))
        return [action for action, _ in actions]

    def _target(self, rng, figure_too=True):
        pool = ADDRESS + OFFSET + ["Figure"] * (3 if figure_too else 0) + ["desktop", "Reset"]
        return rng.choice(pool), rng.random(), rng.random()

    @staticmethod
    def _button_for(rng, target):
        """Any button, but only the left one on the bare desktop, where the others open
        the window manager's own menus, whose entries would end the desktop."""
        return 1 if target[0] == "desktop" else rng.choice(BUTTONS)

    def _action(self, rng):
        kind = rng.choices(
            ["digit", "key", "ctrl", "alt", "tab", "clipboard", "context", "click", "hold",
             "drag", "double", "middle", "select", "options", "access", "close", "warn-close",
             "move", "quit", "flood"],
            [30, 10, 4, 3, 12, 8, 3, 8, 7, 3, 3, 3, 4, 2, 2, 1, 1, 3, 0.4, 2])[0]
        if kind == "digit":
            return ("keys", rng.choice(DIGITS)), 2
        if kind == "key":
            return ("keys", rng.choice(OTHER_KEYS)), 3
        if kind == "ctrl":
            return ("keys", "ctrl+" + rng.choice("abcdefhkuvwxyz")), 4
        if kind == "alt":
            return ("keys", "alt+" + rng.choice("abcdefghijklmnopqrstuvwxyz0123456789")), 4
        if kind == "tab":
            return ("keys", rng.choice(["Tab", "Tab", "shift+Tab"])), 3
        if kind == "clipboard":
            return ("keys", rng.choice(CLIPBOARD_KEYS)), 4
        if kind == "context":
            return ("context", rng.choice(CONTEXT_MENU_KEYS)), 4
        if kind == "click":
            target = self._target(rng)
            return ("click", self._button_for(rng, target), target), 3
        if kind == "hold":
            inner = rng.choice(["none", "keys", "options", "context", "right-click", "grab",
                                "move", "second-button", "warning"])
            return ("hold", rng.choice(BUTTONS), inner, rng.choice(DIGITS),
                    self._target(rng)), 6
        if kind == "drag":
            start = self._target(rng)
            return ("drag", self._button_for(rng, start), start, self._target(rng)), 6
        if kind == "double":
            return ("double", self._target(rng, figure_too=False)), 5
        if kind == "middle":
            return ("click", 2, (rng.choice(ADDRESS), rng.random(), rng.random())), 3
        if kind == "select":
            if rng.random() < 0.02:
                return ("select", rng.choice(["clipboard", "primary"]), len(SELECTION_CONTENTS)), 1
            return ("select", rng.choice(["clipboard", "primary"]),
                    rng.randrange(len(SELECTION_CONTENTS))), 1
        if kind == "options":
            return ("options", rng.randrange(3)), 4
        if kind == "access":
            return ("keys", "alt+o", rng.choice(["i", "1", "a", "Escape", "Down"])), 8
        if kind == "close":
            return ("close", rng.choice(["wmctrl", "alt+F4"]),
                    rng.choice(["Tallyframe"] + SECONDARY)), 4
        if kind == "warn-close":
            return ("warn-close", rng.choice(["wmctrl", "alt+F4"]), rng.choice(ADDRESS[1:4])), 10
        if kind == "move":
            return ("move", self._target(rng)), 1
        if kind == "flood":  # clicks as fast as X takes them, on Figure or Reset
            target = (rng.choice(["Figure", "Reset"]), rng.random(), rng.random())
            return ("flood", target, [rng.choice(BUTTONS) for _ in range(rng.randrange(20, 200))]), 8
        return ("click", 1, ("Quit", 0.5, 0.5)), 2

    # -- running a burst -------------------------------------------------------------

    def run_action(self, action):
        kind = action[0]
        if kind == "keys":
            for combination in action[1:]:
                self.input.keys(combination)
                time.sleep(MENU_PACE if combination == "alt+o" else 0)
        elif kind == "context":
            self.input.keys("Menu")
            time.sleep(MENU_PACE)
            self.input.keys(action[1])
        elif kind == "click":
            if self._move_to(action[2]):
                self.input.button_down(action[1])
                self.input.button_up(action[1])
        elif kind == "hold":
            self._hold(*action[1:])
        elif kind == "drag":
            if self._move_to(action[2]):
                self.input.button_down(action[1])
                point = self.point(*action[3])
                if point:
                    for step in range(1, 4):
                        self.input.move(point[0] * step / 3 + self.input_x * (3 - step) / 3,
                                        point[1] * step / 3 + self.input_y * (3 - step) / 3)
                self.input.button_up(action[1])
        elif kind == "double":
            if self._move_to(action[1]):
                for _ in range(2):
                    self.input.button_down(1)
                    self.input.button_up(1)
        elif kind == "select":
            selection, which = action[1], action[2]
            data, target = (SELECTION_CONTENTS + [BIG_DIGITS])[which]
            own_selection(self.desktop, selection, data, target)
        elif kind == "options":
            self._options_by_mouse(action[1])
        elif kind == "close":
            self._close(action[1], action[2])
        elif kind == "warn-close":
            if self._move_to((action[2], 0.5, 0.5)):
                for _ in range(2):  # selects the field's text by a double click
                    self.input.button_down(1)
                    self.input.button_up(1)
                self.input.keys("9")
                self.input.keys("9")
                self.await_sign("the warning box", self.warning_boxes)
                self._close(action[1], "Tallyframe")
        elif kind == "move":
            self._move_to(action[1])
        elif kind == "flood":
            if self._move_to(action[1]):
                for button in action[2]:
                    self.input.button_down(button)
                    self.input.button_up(button)
                self.settle()
                self.program.activate("Tallyframe")
                texts = [self.program.text(self.fields[n]) for n in ADDRESS]
                self.figure_check(texts, random.Random(f"{self.seed}/{self.burst_index}/flood"))

    def _move_to(self, target):
        point = self.point(*target)
        if point is None:
            return False
        self.input_x, self.input_y = point
        self.input.move(*point)
        return True

    def _hold(self, button, inner, digit, elsewhere):
        if not self._move_to(("Figure", 0.5, 0.5)):
            return
        self.input.button_down(button)
        if inner == "keys":
            self.input.keys("shift+Tab")
            self.input.keys(digit)
        elif inner == "options":
            self.input.keys("alt+o")
            time.sleep(MENU_PACE)
        elif inner == "context":
            self.input.keys("shift+Tab")
            self.input.keys("Menu")
            time.sleep(MENU_PACE)
        elif inner == "right-click":
            self._move_to(elsewhere)
            self.input.button_down(3)
            self.input.button_up(3)
        elif inner == "grab":
            self.input.grab_keyboard()
        elif inner == "move":
            self._move_to(elsewhere)
        elif inner == "second-button":
            other = 1 if button != 1 else 3
            self.input.button_down(other)
            self.input.button_up(other)
        elif inner == "warning":
            self.input.keys("shift+Tab")
            self.input.keys("9")
            self.input.keys("9")
        self.input.button_up(button)
        if inner in ("options", "context"):
            self.input.keys("Escape")

    def _options_by_mouse(self, entry):
        found = self.centre_of(pyatspi.ROLE_MENU_ITEM, "Options") if self.program.running() else None
        if not found:
            return
        self.input.move(found[0], found[1])
        self.input.button_down(1)
        self.input.button_up(1)
        names = ["Instructions", "Default to 1 Hour", "About"]
        try:
            item = wait_for("the Options menu", lambda: pyatspi.findDescendant(
                self.program.app, lambda o: o.getRole() == pyatspi.ROLE_MENU_ITEM
                and o.name == names[entry] and o.getState().contains(pyatspi.STATE_SHOWING)),
                timeout=2)
        except DesktopError:
            return
        x, y, w, h = self.program.box(item)
        self.input.move(x + w // 2, y + h // 2)
        self.input.button_down(1)
        self.input.button_up(1)

    def _close(self, how, title):
        ids = self.desktop.window_ids(title)
        if not ids:
            return
        if how == "wmctrl":
            subprocess.run(["wmctrl", "-i", "-c", hex(ids[-1])], env=self.desktop.env,
                           capture_output=True)
        else:
            self.activate(ids[-1])
            self.await_sign("the window to be active", lambda: self.desktop.xdotool(
                "getactivewindow").strip() == str(ids[-1]))
            self.input.keys("alt+F4")

    def await_sign(self, what, probe):
        """Waits a moment for a sign that an action took, and goes on without one: in a
        storm a box or a grab may keep it from taking."""
        try:
            wait_for(what, probe, timeout=2)
        except DesktopError:
            pass

    def warning_boxes(self):
        return [w for w in self.program.windows("Tallyframe")
                if w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)]

    def activate(self, window_id):
        """Asks the window manager to activate a window, without waiting: a window that a
        modal box blocks does not take the activation."""
        subprocess.run(["xdotool", "windowactivate", str(window_id)], env=self.desktop.env,
                       capture_output=True, timeout=10)

    # -- after a burst ---------------------------------------------------------------

    def settle(self):
        """Lets go of everything, closes menus and warning boxes, and restarts a program
        that a Quit or a last closed window ended."""
        self.input.release_all()
        for _ in range(40):
            if not self.program.running():
                self._ended()
                return
            try:
                boxes = self.warning_boxes()
            except Exception:  # the program is ending, or a window going
                time.sleep(0.2)
                continue
            popups = [name for name in visible_windows(self.desktop, self.program.process.pid)
                      if name not in ["Tallyframe"] + SECONDARY]
            if self.input.pointer_grabbed():  # a drag or a menu of some client's
                self.input.keys("Escape")
            elif boxes:  # the calculator is blocked: its activation goes to the box
                for window_id in self.desktop.window_ids("Tallyframe"):
                    self.activate(window_id)
                self.await_sign("the box to take the keyboard", lambda: any(
                    pyatspi.findDescendant(box, lambda o: o.getState().contains(
                        pyatspi.STATE_FOCUSED)) for box in boxes))
                self.input.keys("Return")
            elif popups:
                self.input.keys("Escape")
            elif not self.desktop.window_ids("Tallyframe"):
                for title in SECONDARY:  # the calculator is closed: end the program
                    for window_id in self.desktop.window_ids(title):
                        subprocess.run(["wmctrl", "-i", "-c", hex(window_id)],
                                       env=self.desktop.env, capture_output=True)
            else:
                return
            time.sleep(0.2)
        roles = [(w.getRoleName(), w.name) for w in self.program.app if w is not None]
        self.fail(f"the program would not settle: open are"
                  f" {visible_windows(self.desktop, self.program.process.pid)}, to the"
                  f" accessibility bus {roles}; the pointer held by another client:"
                  f" {self.input.pointer_grabbed()}")

    def _ended(self):
        code = self.program.process.wait()
        report = self.sanitizer_output()
        if report:
            self.fail(f"the sanitizers reported:\n{report}")
        if code != 0:
            self.fail(f"the program ended with status {code}")
        self.log(f"seed {self.seed}, burst {self.burst_index}: the program ended; restarting")
        self.start()

    def check(self):
        if not self.program.running():
            self._ended()
        if self.reader and self.reader.process.poll() is not None:
            self.fail(f"the screen reader ended: {self.desktop.report('orca')}")
        report = self.sanitizer_output()
        if report:
            self.fail(f"the sanitizers reported:\n{report}")
        verdict = self.memory_verdict()
        if verdict:
            self.fail(verdict)
        for title in SECONDARY:
            count = len(self.desktop.window_ids(title))
            if count > 1 or len(self.program.windows(title)) > 1:
                self.fail(f"{count} windows titled {title!r}")
        self.program.activate("Tallyframe")
        texts = [self.program.text(self.fields[n]) for n in ADDRESS]
        for name, text in zip(ADDRESS, texts):
            if utf16_length(text) > 2 or any(map(draws_nothing, text)) or any(
                    unicodedata.category(c) == "Nd" and c not in "0123456789" for c in text):
                self.fail(f"{name} holds {text!r}")
        for name in OFFSET:
            text = self.program.text(self.fields[name])
            if not re.fullmatch(r"[0-9]+", text):
                self.fail(f"{name} shows {text!r}")
        self.figure_check(texts, random.Random(f"{self.seed}/{self.burst_index}/check"))

    def figure_check(self, texts, rng):
        """One click of a button on Figure shows the offset the model gives."""
        expected = expected_offset(texts)
        button = rng.choice([1, 2, 3, 8, 9])
        self._move_to(("Figure", 0.5, 0.5))
        try:  # a client of the desktop may hold the pointer for a moment
            wait_for("the pointer to be free", lambda: not self.input.pointer_grabbed())
        except DesktopError:
            self.fail("another client keeps the pointer grabbed")
        self.input.button_down(button)
        self.input.button_up(button)

        def shown():
            return [self.program.text(self.fields[n]) for n in OFFSET]
        try:
            wait_for("the offset", lambda: shown() == expected)
        except DesktopError:
            self.fail(f"Figure with button {button} shows {shown()} for {texts},"
                      f" the model gives {expected}")
        self.checks += 1

    def run(self, first, last, events, until=None):
        """Bursts first to last, ending after the burst that passes events X events or
        the time.monotonic() until."""
        self.start()
        index = first
        while (index <= last and (events is None or self.input.events < events)
               and (until is None or time.monotonic() < until)):
            self.burst_index = index
            self.actions = self.generate(index)
            for action in self.actions:
                try:
                    self.run_action(action)
                except GLib.Error:  # the window it aimed at went, the program perhaps too
                    pass
            self.settle()
            self.check()
            index += 1
        self.burst_index = f"{index - 1} (the end)"
        self.settle()
        self.program.activate("Tallyframe")
        quit_point = self.point("Quit", 0.5, 0.5)
        self.input.move(*quit_point)
        self.input.button_down(1)
        self.input.button_up(1)
        code = self.program.wait_until_ended()
        report = self.sanitizer_output()
        if report:
            self.fail(f"the sanitizers reported at the end:\n{report}")
        if code != 0:
            self.fail(f"the program ended with status {code}")
        return index - first


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--first", type=int, default=0, help="the first burst")
    parser.add_argument("--last", type=int, default=10**9, help="the last burst")
    parser.add_argument("--events", type=int, help="stop after a burst once this many X"
                        " events have been sent")
    parser.add_argument("--screen-reader", action="store_true",
                        help="with Orca listening to the keyboard throughout")
    parser.add_argument("--executable", default=os.environ.get("TALLYFRAME", "tallyframe"))
    args = parser.parse_args()
    if args.events is None and args.last == 10**9:
        parser.error("give --events or --last")
    if "ASAN_OPTIONS" in os.environ:  # see the memory rule above
        os.environ["ASAN_OPTIONS"] += ":quarantine_size_mb=16"
        if args.screen_reader:  # the leak rule of Qt's bridge names a frame past Qt's own
            os.environ["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
    started = time.monotonic()
    with Desktop() as desktop:
        reader = ScreenReader(desktop) if args.screen_reader else None
        storm = Storm(desktop, args.executable, args.seed, reader=reader)
        try:
            bursts = storm.run(args.first, args.last, args.events)
        except StormFailure as failure:
            print(failure, file=sys.stderr)
            return 1
        except Exception as error:  # a desktop or accessibility failure mid-burst
            print(f"seed {args.seed}, burst {storm.burst_index}: {error!r}\n  replay: "
                  f"--seed {args.seed}{storm.replay_options()} --first {storm.burst_index}"
                  f" --last {storm.burst_index}", file=sys.stderr)
            raise
    print(f"seed {args.seed}: {bursts} bursts, {storm.input.events} X events,"
          f" {storm.starts} program starts, {storm.checks} offset checks,"
          f" {time.monotonic() - started:.0f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
