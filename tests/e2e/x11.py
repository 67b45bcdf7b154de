# SPDX-License-Identifier: GPL-3.0-or-later

"""This process as a client of the desktop's X server: real input through XTest and
xdotool, and the windows by title and by process."""
import re
import subprocess
import time

from Xlib import X, XK
from Xlib import display as xdisplay
from Xlib.ext import xtest

from .waiting import DesktopError


class XClient:
    """The X input and windows of a desktop, which gives its environment (env, DISPLAY
    among it) and keeps this process's connection to its X server in x."""

    def xdotool(self, *args):
        args = [str(arg) for arg in args]
        if args[:2] == ["mousemove", "--sync"]:
            # xdotool's --sync waits for the pointer to move, some 15 s where it already
            # stands there: the move is made here, done once the X server has it.
            self.move_pointer(int(args[2]), int(args[3]))
            args = args[4:]
            if not args:
                return ""
        return subprocess.run(["xdotool", *args], env=self.env, check=True,
                              capture_output=True, text=True).stdout

    def display(self):
        """This process's own connection to the X server."""
        if self.x is None:
            self.x = xdisplay.Display(self.env["DISPLAY"])
        return self.x

    def move_pointer(self, x, y):
        """Moves the pointer as a mouse does, through XTest, and waits for the server."""
        xtest.fake_input(self.display(), X.MotionNotify, x=x, y=y)
        self.display().sync()

    # xdotool's names of the modifiers, as the keys they press.
    MODIFIER_KEYS = {"ctrl": "Control_L", "alt": "Alt_L", "shift": "Shift_L",
                     "super": "Super_L", "meta": "Meta_L"}

    def keys(self, *names, held=0.02):
        """Presses and releases each of names ("Tab", "shift+F10") in turn, as xdotool's
        key does, each key held for held seconds before the next goes down or it is let go
        (a hand holds one some 0.1 s; Orca 43 loses the access key of a shortcut whose
        keys go down in the same instant). A key that gives its keysym unmodified is pressed here, through XTest:
        xdotool 3.20160805 reads the key types of newer xkeyboard-config (2.48, not 2.42)
        as wanting Alt for F1 to F12 and the keypad's operators, and presses Alt too."""
        for name in names:
            codes = self._unmodified_keycodes(name)
            if codes is None:  # a keysym of a shifted level, or none of the keyboard's
                self.xdotool("key", "--delay", "40", name)
            else:
                for code in codes:  # the modifiers first, as a hand presses them
                    xtest.fake_input(self.display(), X.KeyPress, code)
                    self.display().sync()
                    time.sleep(held)
                for code in reversed(codes):
                    xtest.fake_input(self.display(), X.KeyRelease, code)
                self.display().sync()
            time.sleep(0.04)

    def key_down(self, name):
        """Presses the key of name ("F9") and holds it down, as a finger does, through
        XTest; the X server repeats it as it repeats any key held."""
        self._fake_key(X.KeyPress, name)

    def key_up(self, name):
        self._fake_key(X.KeyRelease, name)

    def _fake_key(self, kind, name):
        codes = self._unmodified_keycodes(name)
        if not codes or len(codes) != 1:
            raise DesktopError(f"no key gives {name} unmodified")
        xtest.fake_input(self.display(), kind, codes[0])
        self.display().sync()

    def _unmodified_keycodes(self, name):
        """The keycodes of the keys of name, each giving its keysym on the base level of
        the keyboard's current map; None if one is on no key's base level."""
        display = self.display()
        first = display.display.info.min_keycode
        count = display.display.info.max_keycode - first + 1
        mapping = display.get_keyboard_mapping(first, count)  # as it is now: xdotool remaps
        codes = []
        for part in name.split("+"):
            keysym = XK.string_to_keysym(self.MODIFIER_KEYS.get(part.lower(), part))
            code = next((first + i for i, syms in enumerate(mapping)
                         if keysym and syms and syms[0] == keysym), None)
            if code is None:
                return None
            codes.append(code)
        return codes

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)

    def window_property(self, window_id, name):
        return subprocess.run(["xprop", "-id", str(window_id), name], env=self.env,
                              capture_output=True, text=True).stdout

    def window_ids(self, title):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                               env=self.env, capture_output=True, text=True).stdout
        return [int(line) for line in found.split()]


def visible_windows(desktop, pid):
    """The titles of the visible X windows of process pid, popup menus included (those
    carry the program's name)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           env=desktop.env, capture_output=True, text=True).stdout.split()
    names = []
    for window_id in found:
        names.append(subprocess.run(["xdotool", "getwindowname", window_id], env=desktop.env,
                                    capture_output=True, text=True).stdout.strip())
    return names
