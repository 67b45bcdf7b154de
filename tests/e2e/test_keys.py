# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: the keys everyone knows, pressed as real X keys. Ctrl+Q quits and F1
opens the Instructions window from every window, Escape closes Instructions and
About, Shift+F10 opens a field's context menu as the Menu key does, F9 held anywhere
in the calculator holds Figure; and Qt's own options on the command line reach Qt, but
for those that would crash the program or take the machine on a real display, which
are refused."""
import subprocess
import unittest

import pyatspi
from Xlib import X
from Xlib import display as xdisplay

from .calculator import ADDRESS, EXECUTABLE, OFFSET, CalculatorTestCase, module_desktop
from .desktop import Desktop
from .selections import own_selection, read_selection
from .waiting import WAIT, wait_for
from .x11 import visible_windows

INSTRUCTIONS, ABOUT = "Instructions", "Yeah, Yeah, Yeah..."
# Tab from Master hours visits these in turn, and comes round to it again.
TAB_ORDER = ADDRESS + ["Figure", "Reset", "Quit"]


def offset_of(texts):
    """The offset Figure shows for the eight address texts: (hours, minutes, seconds,
    frames) as texts, at 30 frames a second."""
    def frames(h, m, s, f):
        return ((int(h) * 60 + int(m)) * 60 + int(s)) * 30 + int(f)
    total = abs(frames(*texts[:4]) - frames(*texts[4:]))
    return [str(total // 108000), str(total // 1800 % 60), str(total // 30 % 60), str(total % 30)]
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


class FigureKeyTest(CalculatorTestCase):
    """F9 held anywhere in the calculator is Figure held: "OFFSET" red and Figure down
    while it is, the offset shown when it comes up."""

    def setUp(self):
        self.start(desktop)
        # Held only as long as a test needs, F9 repeats for the test of its repeats alone.
        self.set_repeat(X.AutoRepeatModeOff)
        self.addCleanup(self.set_repeat, X.AutoRepeatModeDefault)

    def set_repeat(self, mode):
        code = desktop._unmodified_keycodes("F9")[0]
        desktop.display().change_keyboard_control(key=code, auto_repeat_mode=mode)
        desktop.display().sync()

    def figure_down(self):
        return self.button("Figure").getState().contains(pyatspi.STATE_PRESSED)

    def hold_f9(self):
        """Presses F9 and waits until Figure is held, the offset fields as they were."""
        before = self.texts(OFFSET)
        desktop.key_down("F9")
        # A failed check leaves no key held down for the tests after it.
        self.addCleanup(desktop.key_up, "F9")
        wait_for("Figure to be held", self.figure_down)
        self.assertEqual(self.caption_colour(), "red")
        self.assertEqual(self.texts(OFFSET), before)

    def let_go_of_f9(self, expected):
        desktop.key_up("F9")
        self.wait_for_offset(expected)
        wait_for("Figure to come up", lambda: not self.figure_down())

    def test_from_every_control(self):
        """Each control keeps the focus through the hold, and each address field still
        takes digits and nothing else afterwards."""
        for name in TAB_ORDER:
            with self.subTest(name):
                if name in ADDRESS:  # its 00 selected on entry, and replaced
                    desktop.keys("2" if name.startswith("Master") else "1")
                    self.program.wait_for_text(self.field(name), "2" if name.startswith("M") else "1")
                self.wait_for_focus(name)
                expected = offset_of(self.texts(ADDRESS))
                self.hold_f9()
                self.let_go_of_f9(expected)
                self.assertEqual(self.program.focused().name, name)
                if name in ADDRESS:
                    before = self.program.text(self.field(name))
                    desktop.keys("x", "space", "3")
                    self.program.wait_for_text(self.field(name), before + "3")
                desktop.keys("Tab")

    def test_auto_repeat_adds_nothing(self):
        """The X server repeats the key held down; the hold lasts until it comes up."""
        self.set_repeat(X.AutoRepeatModeOn)
        self.type_addresses(["00", "00", "00", "12"], ["00"] * 4)
        window = desktop.window_ids("Tallyframe")[0]
        watcher = xdisplay.Display(desktop.env["DISPLAY"])
        self.addCleanup(watcher.close)
        watcher.create_resource_object("window", window).change_attributes(
            event_mask=X.KeyPressMask)
        watcher.sync()
        code = desktop._unmodified_keycodes("F9")[0]
        presses = []

        def repeated():
            while watcher.pending_events():
                event = watcher.next_event()
                if event.type == X.KeyPress and event.detail == code:
                    presses.append(event)
            return len(presses) >= 5
        self.hold_f9()
        wait_for("the X server to repeat F9", repeated)
        self.assertFalse(self.caption_colour() != "red" or not self.figure_down())
        self.assertEqual(self.texts(OFFSET), ["00"] * 4)
        self.let_go_of_f9(["0", "0", "0", "12"])

    def test_hold_ends_where_the_window_loses_the_keyboard(self):
        """F1 opening the Instructions window, or a warning box, takes the keyboard
        during the hold: the hold ends there with the offset of its press, and the
        release, wherever it goes, adds nothing."""
        program = self.program
        self.type_addresses(["00", "00", "00", "08"], ["00"] * 4)
        self.hold_f9()
        desktop.keys("F1")
        program.window(INSTRUCTIONS)
        self.wait_for_offset(["0", "0", "0", "8"])
        wait_for("Figure to come up", lambda: not self.figure_down())
        desktop.key_up("F9")  # in the Instructions window
        desktop.keys("Escape")
        wait_for("the Instructions window to close", lambda: not self.shown(INSTRUCTIONS))
        program.activate("Tallyframe")
        wait_for("the calculator to be active", self.calculator_active)
        self.assertEqual(self.texts(OFFSET), ["0", "0", "0", "8"])

        program.click(self.field("Master minutes"))
        self.wait_for_focus("Master minutes")
        desktop.keys("Home", "shift+End")
        self.hold_f9()
        desktop.keys("7", "5")  # 75 minutes: the warning box takes the keyboard
        box = wait_for("the warning box", self.warning_box)[0]
        wait_for("Figure to come up", lambda: not self.figure_down())
        self.assertEqual(self.texts(OFFSET), ["0", "0", "0", "8"])
        self.wait_for_keyboard(box)
        desktop.key_up("F9")  # in the box
        self.dismiss_warning()
        self.assertEqual(self.texts(OFFSET), ["0", "0", "0", "8"])
        self.hold_f9()
        self.let_go_of_f9(["1", "15", "0", "8"])

    def shown(self, title):
        return bool(desktop.window_ids(title))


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
