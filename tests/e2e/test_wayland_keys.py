# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: F9 held down on a real keyboard is Figure held, with the program running
natively on Wayland: weston in a window of an X server, the keys pressed there as X
keys and given to the program as weston's own key events. A module of its own, since
this process reads one accessibility bus, that of one desktop."""
import unittest

import pyatspi

from .calculator import EXECUTABLE, OFFSET, module_desktop
from .waiting import wait_for
from .wayland import KeyboardWaylandDesktop

keyboard_desktop, setUpModule, tearDownModule = module_desktop(KeyboardWaylandDesktop())


class FigureKeyTest(unittest.TestCase):
    """F9 held is Figure held on Wayland too: the key's press turns "OFFSET" to
    figured and holds Figure down, its release shows the offset, and a window taking
    weston's keyboard focus mid-hold ends the hold there."""

    def setUp(self):
        self.program = keyboard_desktop.launch(EXECUTABLE)
        self.addCleanup(keyboard_desktop.end, self.program.process)
        self.calculator = self.program.window("Tallyframe")
        self.caption = self.program.find(self.calculator, pyatspi.ROLE_LABEL, "OFFSET")
        self.figure = self.program.find(self.calculator, pyatspi.ROLE_PUSH_BUTTON, "Figure")

    def field(self, name):
        return self.program.find(self.calculator, pyatspi.ROLE_TEXT, name)

    def offset(self):
        return [self.program.text(self.field(name)) for name in OFFSET]

    def figure_down(self):
        return self.figure.getState().contains(pyatspi.STATE_PRESSED)

    def hold_f9(self):
        keyboard_desktop.key_down("F9")
        wait_for("Figure to be held", self.figure_down)
        self.assertEqual(self.caption.description, "figured")
        self.assertEqual(self.offset(), ["00"] * 4)

    def type_master_hours(self):
        """Types 12 into Master hours, which has the keyboard from the start."""
        wait_for("Master hours to have the focus", lambda: self.field("Master hours").getState()
                 .contains(pyatspi.STATE_FOCUSED))
        keyboard_desktop.keys("1", "2")
        self.program.wait_for_text(self.field("Master hours"), "12")

    def test_held_and_let_go(self):
        self.type_master_hours()
        self.hold_f9()
        keyboard_desktop.key_up("F9")
        wait_for("the offset", lambda: self.offset() == ["12", "0", "0", "0"])
        wait_for("Figure to come up", lambda: not self.figure_down())
        keyboard_desktop.keys("3")  # the field takes digits as before: it is full
        keyboard_desktop.keys("Home", "shift+End", "0", "4")
        self.program.wait_for_text(self.field("Master hours"), "04")

    def test_window_taking_the_keyboard_ends_the_hold(self):
        self.type_master_hours()
        self.hold_f9()
        keyboard_desktop.keys("F1")  # the Instructions window opens and takes the keyboard
        self.program.window("Instructions")
        wait_for("the offset of the press", lambda: self.offset() == ["12", "0", "0", "0"])
        wait_for("Figure to come up", lambda: not self.figure_down())
        keyboard_desktop.key_up("F9")
        self.assertEqual(self.offset(), ["12", "0", "0", "0"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
