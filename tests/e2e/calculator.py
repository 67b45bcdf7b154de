# SPDX-License-Identifier: GPL-3.0-or-later

"""The calculator's fields by the names a screen reader speaks, the desktop palettes,
and the test cases that start the program on their module's desktop."""
import os
import sys
import unittest

import pyatspi

from .waiting import wait_for
from .x11 import visible_windows

EXECUTABLE = os.environ.get("TALLYFRAME", "tallyframe")  # the program under test
# The calculator's fields by the names a screen reader speaks.
ADDRESS = ["Master hours", "Master minutes", "Master seconds", "Master frames",
           "Slave hours", "Slave minutes", "Slave seconds", "Slave frames"]
OFFSET = ["Offset hours", "Offset minutes", "Offset seconds", "Offset frames"]
# No platform theme, and GTK's light and dark Adwaita through Qt's GTK platform theme.
PALETTES = {
    "none": {},
    "Adwaita": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita"},
    "Adwaita:dark": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"},
}
YELLOW, RED = (255, 255, 0), (255, 0, 0)  # the OFFSET caption's colours, whatever the palette


def module_desktop(desktop):
    """The one desktop of a test module, not yet started, with the setUpModule and
    tearDownModule that start and close it around the module's tests."""
    return desktop, desktop.__enter__, desktop.close


class CalculatorTestCase(unittest.TestCase):
    """A test of the program on a desktop its module shares: start() runs it afresh
    with the calculator up and active, and it is ended after the test."""

    def start(self, desktop, env=None, args=()):
        self.program = desktop.launch(EXECUTABLE, env=env, args=args)
        self.addCleanup(desktop.end, self.program.process)
        self.calculator = self.program.window("Tallyframe")
        self.program.activate("Tallyframe")
        return self.program

    def field(self, name):
        return self.program.find(self.calculator, pyatspi.ROLE_TEXT, name)

    def button(self, name, window=None):
        return self.program.find(window or self.calculator, pyatspi.ROLE_PUSH_BUTTON, name)

    def figure(self, button=1):
        self.program.click(self.button("Figure"), button)

    def type_addresses(self, master, slave):
        """Types both addresses from the start, tabbing from field to field."""
        keys = []
        for value in master + slave:
            keys += list(value) + ["Tab"]
        self.program.desktop.keys(*keys)

    def wait_for_texts(self, names, expected):
        wait_for(f"{names} to read {expected}", lambda: self.texts(names) == expected)

    def wait_for_offset(self, expected):
        self.wait_for_texts(OFFSET, expected)

    def caption_pixels(self):
        caption = self.program.find(self.calculator, pyatspi.ROLE_LABEL, "OFFSET")
        return self.program.desktop.pixels(self.program.box(caption))

    def caption_is_red(self):
        return RED in self.caption_pixels()

    def caption_colour(self):
        """Which of yellow and red the OFFSET caption is drawn in on the screen."""
        pixels = self.caption_pixels()
        yellow, red = pixels.count(YELLOW), pixels.count(RED)
        self.assertNotEqual(yellow == 0, red == 0, f"caption pixels: {yellow} yellow, {red} red")
        return "yellow" if yellow else "red"

    def texts(self, names):
        return [self.program.text(self.field(name)) for name in names]

    def caret_and_selection(self, name):
        """Where the field's caret stands and the (start, end) of its selection, if any."""
        text = self.field(name).queryText()
        selection = text.getSelection(0) if text.getNSelections() else None
        return text.caretOffset, tuple(selection) if selection else None

    def wait_for_focus(self, name):
        wait_for(f"{name} to have the focus", lambda: self.program.focused().name == name)

    def calculator_active(self):
        return self.calculator.getState().contains(pyatspi.STATE_ACTIVE)

    def warning_box(self):
        return [w for w in self.program.windows("Tallyframe")
                if w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)]

    def wait_for_keyboard(self, box):
        """Waits until the box has the keyboard, its button the focus: keys sent before
        go to a window the box blocks, which drops them."""
        wait_for("the warning box to take the keyboard", lambda: pyatspi.findDescendant(
            box, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED)))

    def dismiss_warning(self):
        box = wait_for("the warning box", self.warning_box)[0]
        self.wait_for_keyboard(box)
        self.program.desktop.keys("Return")
        wait_for("the warning box to close", lambda: not self.warning_box())
        wait_for("the calculator to be active again", self.calculator_active)

    def open_context_menu(self, name=None):
        """Opens a field's context menu: the named one's by a right click, else the focused
        one's by the Menu key."""
        if name:
            self.program.click(self.field(name), 3)
        else:
            self.program.desktop.keys("Menu")
        wait_for("the context menu", lambda: "tallyframe" in visible_windows(
            self.program.desktop, self.program.process.pid))


class ProgramTestCase(CalculatorTestCase):
    """A test that begins with the program just started on its module's desktop (the
    module's global `desktop`), the calculator up and active."""

    def setUp(self):
        self.start(sys.modules[type(self).__module__].desktop)
