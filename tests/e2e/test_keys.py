# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: the keys everyone knows, pressed as real X keys. Ctrl+Q quits and F1
opens the Instructions window from every window, Escape closes Instructions and
About, Shift+F10 opens a field's context menu as the Menu key does; and Qt's own
options on the command line reach Qt, but for those that would crash the program or
take the machine on a real display, which are refused."""
import os
import subprocess
import sys
import unittest

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (  # noqa: E402
    ADDRESS, EXECUTABLE, OFFSET, WAIT, CalculatorTestCase, Desktop, module_desktop, own_selection,
    read_selection, visible_windows, wait_for)

INSTRUCTIONS, ABOUT = "Instructions", "Yeah, Yeah, Yeah..."
desktop, setUpModule, tearDownModule = module_desktop(Desktop())


class KeysTest(CalculatorTestCase):
    def setUp(self):
        self.start(desktop)

    def open_both(self):
        self.program.choose("Instructions")
        self.program.window(INSTRUCTIONS)
        self.program.choose("About")
        self.program.window(ABOUT)

    def shown(self, title):
        return bool(desktop.window_ids(title))

    def test_ctrl_q_quits_from_every_window(self):
        for title in ("Tallyframe", INSTRUCTIONS, ABOUT):
            with self.subTest(title):
                if title != "Tallyframe":
                    desktop.end(self.program.process)
                    self.start(desktop)
                self.open_both()
                self.program.activate(title)
                desktop.keys("ctrl+q")
                self.assertEqual(self.program.wait_until_ended(), 0)
                self.assertFalse(self.shown(INSTRUCTIONS) or self.shown(ABOUT))

    def test_f1_opens_the_instructions_from_every_window(self):
        program = self.program
        desktop.keys("1", "2")  # in Master hours, which F1 leaves as it is
        program.wait_for_text(self.field("Master hours"), "12")
        desktop.keys("F1")
        instructions = program.window(INSTRUCTIONS)
        wait_for("the Instructions window to be active",
                 lambda: instructions.getState().contains(pyatspi.STATE_ACTIVE))
        self.assertEqual(self.texts(ADDRESS), ["12"] + ["00"] * 7)
        desktop.keys("Escape")
        wait_for("the Instructions window to close", lambda: not self.shown(INSTRUCTIONS))

        program.choose("About")
        program.window(ABOUT)
        program.activate(ABOUT)
        desktop.keys("F1")
        wait_for("the Instructions window", lambda: self.shown(INSTRUCTIONS))
        program.activate(INSTRUCTIONS)
        desktop.keys("F1")  # from the Instructions window itself: still the one
        wait_for("the Instructions window active",
                 lambda: program.window(INSTRUCTIONS).getState().contains(pyatspi.STATE_ACTIVE))
        self.assertEqual(len(desktop.window_ids(INSTRUCTIONS)), 1)
        self.assertTrue(self.shown(ABOUT))

    def test_escape_closes_instructions_and_about(self):
        for entry, title in (("Instructions", INSTRUCTIONS), ("About", ABOUT)):
            with self.subTest(title):
                self.program.choose(entry)
                self.program.window(title)
                self.program.activate(title)
                desktop.keys("Escape")
                wait_for(f"{title} to close", lambda: not self.shown(title))
                self.assertTrue(self.program.running())
                self.assertTrue(self.shown("Tallyframe"))

    def test_shift_f10_opens_the_context_menu_as_the_menu_key_does(self):
        """Each key opens the field's own menu: its Copy entry, chosen by its access key,
        copies that field's address or the offset."""
        program = self.program
        desktop.keys("Tab", "Tab", "Tab", "Tab", "Tab", "3", "4")  # Slave minutes 34
        program.wait_for_text(self.field("Slave minutes"), "34")
        cases = [("Slave minutes", "a", b"00:34:00:00"), ("Offset hours", "o", b"00:00:00:00")]
        for name, access, copied in cases:
            program.click(self.field(name))
            self.wait_for_focus(name)
            for key in ("Menu", "shift+F10"):
                with self.subTest(f"{name}, {key}"):
                    own_selection(desktop, "clipboard", b"none")
                    desktop.keys(key)
                    wait_for("the context menu", lambda: "tallyframe" in visible_windows(
                        desktop, program.process.pid))
                    desktop.keys(access)
                    wait_for(f"{copied!r} on the clipboard",
                             lambda: read_selection(desktop, "clipboard") == copied)
                    self.assertNotIn("tallyframe", visible_windows(desktop, program.process.pid))
        self.assertEqual(self.texts(ADDRESS + OFFSET), ["00"] * 5 + ["34"] + ["00"] * 6)


class QtOptionsTest(CalculatorTestCase):
    def test_reverse_lays_the_window_out_right_to_left(self):
        """-reverse, one of Qt's own options, puts the menu bar's Options at the right."""
        for args, right in (((), False), (("-reverse", "-style", "fusion"), True)):
            with self.subTest(args):
                self.start(desktop, args=args)
                menu = self.program.find(self.calculator, "menu item", "Options")
                x, _, width, _ = self.program.box(menu)
                left, _, window_width, _ = self.program.box(self.calculator)
                self.assertEqual(x + width / 2 > left + window_width / 2, right)
                desktop.end(self.program.process)

    def test_window_geometry_places_the_calculator(self):
        """The calculator's frame where -qwindowgeometry (or X11's -geometry) puts it, away
        from where the window manager would place it."""
        for args, left, top in ((("-qwindowgeometry", "+300+200"), 300, 200),
                                (("-geometry", "+100+50"), 100, 50),
                                (("--geometry=+300+200",), 300, 200)):
            with self.subTest(args):
                self.start(desktop, args=args)
                x, y, _, _ = self.program.box(self.calculator)
                # the window's own area lies within its frame's border and title bar
                self.assertTrue(0 <= x - left < 30 and 0 <= y - top < 60, (x, y))
                desktop.end(self.program.process)

    def test_options_that_would_crash_or_take_the_machine_refused(self):
        """A visual that the screen lacks crashed the program in Qt's X11 plugin as the
        calculator was shown, and a window geometry beyond the screen took gigabytes for
        its pixels: each ends the program at once, with one line and status 2."""
        beyond = r"which reaches beyond the screens \(1024 by 768 pixels\)\.$"
        # (arguments, the line expected)
        cases = [(("-visual", "0"), r"^tallyframe: The option -visual is not taken: "),
                 (("-visual", "32"), r"^tallyframe: The option -visual is not taken: "),
                 (("-visual=0x7fffffff",), r"^tallyframe: The option -visual is not taken: "),
                 (("-geometry", "2147483647x2147483647"), r"^tallyframe: The option -geometry "
                  r"asks for '2147483647x2147483647', " + beyond),
                 (("-qwindowgeometry", "99999999x99999999+99999999+99999999"),
                  r"^tallyframe: The option -qwindowgeometry asks for "
                  r"'99999999x99999999\+99999999\+99999999', " + beyond),
                 (("-qwindowgeometry", "1025x100"), r"^tallyframe: The option -qwindowgeometry "
                  r"asks for '1025x100', " + beyond)]
        for number, (args, expected) in enumerate(cases):
            with self.subTest(args):
                process = desktop.spawn_logged(f"refused-{number}", [EXECUTABLE, *args])
                self.addCleanup(desktop.end, process)
                try:
                    status = process.wait(timeout=WAIT)
                except subprocess.TimeoutExpired:
                    status = "nothing: it still runs"
                printed = desktop.printed(f"refused-{number}")
                said = f"tallyframe {' '.join(args)} ended with {status} and printed:\n{printed}"
                self.assertEqual(status, 2, said)
                lines = [line for line in printed.splitlines() if line.startswith("tallyframe:")]
                self.assertEqual(len(lines), 1, said)
                self.assertRegex(lines[0], expected)


if __name__ == "__main__":
    unittest.main(verbosity=2)
