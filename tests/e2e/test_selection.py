# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: what an address field keeps while its window is left and taken up
again (warning boxes, the Instructions window, another program's window, the menu
bar), and an offset of 100 hours drawn whole, on a real X desktop."""
import unittest

import pyatspi

from .calculator import OFFSET, CalculatorTestCase, module_desktop
from .desktop import Desktop
from .waiting import wait_for


# Room for the window at twice the size.
desktop, setUpModule, tearDownModule = module_desktop(Desktop(1280, 1024))


def is_ink(pixel):
    """A pixel of the yellow field text drawn on the black field, blending included."""
    r, g, b = pixel
    return r > 96 and g > 96 and b < 64


class SelectionTest(CalculatorTestCase):
    def setUp(self):
        self.launch()

    def launch(self, scale=None):
        """Starts the program, its screen scaled by Qt where scale is given."""
        self.start(desktop, {"QT_SCALE_FACTOR": str(scale)} if scale else None)
        wait_for("Master hours to have the focus at start",
                 lambda: self.program.focused().name == "Master hours")

    # -- helpers -------------------------------------------------------------------

    def text(self, name):
        return self.program.text(self.field(name))

    def assert_no_warning(self, name):
        """No warning box came up: Home, sent after, is seen moving the caret of the
        focused field named to its start, or a box took it."""
        desktop.keys("Home")
        wait_for(f"Home to reach {name}",
                 lambda: self.warning_box() or self.caret_and_selection(name) == (0, None))
        self.assertEqual(self.warning_box(), [])

    def leave_for_instructions(self):
        """Opens the Instructions window and closes it again with its OK button."""
        self.program.choose("Instructions")
        instructions = self.program.window("Instructions")
        wait_for("the calculator to be left", lambda: not self.calculator_active())
        self.program.click(self.program.find(instructions, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("the Instructions window to close", lambda: not self.program.windows("Instructions"))
        wait_for("the calculator to be active again", self.calculator_active)

    def leave_for_another_program(self):
        """Another program's window opens, takes the focus, and goes away again."""
        other = desktop._spawn(["xmessage", "-title", "Another program", "Another program"],
                               env=desktop.env)
        try:
            wait_for("the other program's window", lambda: desktop.window_ids("Another program"))
            wait_for("the calculator to be left", lambda: not self.calculator_active())
        finally:
            desktop.end(other)
        wait_for("the other window to go", lambda: not desktop.window_ids("Another program"))
        wait_for("the calculator to be active again", self.calculator_active)

    def leave_by_alt(self):
        desktop.keys("alt")
        wait_for("the menu bar to take the keyboard",
                 lambda: self.program.focused().name != "Master minutes")
        desktop.keys("Escape")

    def leave_by_options_menu(self):
        desktop.keys("alt+o")
        menu = self.program.find(self.program.app, pyatspi.ROLE_MENU_ITEM, "Options")
        wait_for("the Options menu to open", lambda: menu[0].getState().contains(pyatspi.STATE_SHOWING))
        desktop.keys("Escape")
        wait_for("the Options menu to close", lambda: not menu[0].getState().contains(pyatspi.STATE_SHOWING))
        desktop.keys("Escape")

    def minutes_five_caret_at_start(self):
        """Master minutes holds "5" with the caret before it and nothing selected."""
        desktop.keys("Tab", "5", "Home")
        self.wait_for_focus("Master minutes")
        wait_for("Master minutes to read 5, caret at 0",
                 lambda: (self.text("Master minutes"), self.caret_and_selection("Master minutes"))
                 == ("5", (0, None)))

    # -- a passed field keeps its selection ----------------------------------------------

    def test_selection_of_a_passed_field_survives_a_warning(self):
        desktop.keys("Tab", "7", "5")  # Master hours keeps its "00" selected
        self.dismiss_warning()
        self.assertEqual(self.text("Master minutes"), "75")
        self.assertEqual(self.caret_and_selection("Master hours"), (2, (0, 2)))
        desktop.keys("shift+Tab", "1")
        wait_for("Master hours to read 1", lambda: self.text("Master hours") == "1")

    def check_passed_field_keeps_its_selection(self, leave):
        desktop.keys("Tab")
        self.wait_for_focus("Master minutes")
        leave()
        self.assertEqual(self.caret_and_selection("Master hours"), (2, (0, 2)))
        self.assertEqual(self.caret_and_selection("Master minutes"), (2, (0, 2)))
        desktop.keys("shift+Tab", "1")
        wait_for("Master hours to read 1", lambda: self.text("Master hours") == "1")

    def test_selection_of_a_passed_field_survives_the_instructions_window(self):
        self.check_passed_field_keeps_its_selection(self.leave_for_instructions)

    def test_selection_of_a_passed_field_survives_another_program(self):
        self.check_passed_field_keeps_its_selection(self.leave_for_another_program)

    # -- the focus coming back enters nothing ------------------------------------------

    def test_dismissed_warning_leaves_the_caret_where_it_was(self):
        desktop.keys("Tab", "Tab", "Tab", "5", "Home")  # Master frames "5", caret at 0
        self.wait_for_focus("Master frames")
        desktop.keys("7")  # "75": over 29
        self.dismiss_warning()
        self.wait_for_focus("Master frames")
        self.assertEqual(self.text("Master frames"), "75")
        self.assertEqual(self.caret_and_selection("Master frames"), (1, None))
        desktop.keys("3")  # the field is full
        self.assert_no_warning("Master frames")
        self.assertEqual(self.text("Master frames"), "75")

    def check_focus_coming_back_selects_nothing(self, leave):
        self.minutes_five_caret_at_start()
        leave()
        self.wait_for_focus("Master minutes")
        self.assertEqual(self.caret_and_selection("Master minutes"), (0, None))
        desktop.keys("3")
        wait_for("Master minutes to read 35", lambda: self.text("Master minutes") == "35")
        # Entering the field again still selects from the caret to the end.
        desktop.keys("Tab", "shift+Tab")
        self.wait_for_focus("Master minutes")
        self.assertEqual(self.caret_and_selection("Master minutes"), (2, (1, 2)))
        desktop.keys("7")
        wait_for("Master minutes to read 37", lambda: self.text("Master minutes") == "37")
        self.assert_no_warning("Master minutes")

    def test_back_from_the_instructions_window(self):
        self.check_focus_coming_back_selects_nothing(self.leave_for_instructions)

    def test_back_from_another_program(self):
        self.check_focus_coming_back_selects_nothing(self.leave_for_another_program)

    def test_alt_then_escape(self):
        self.check_focus_coming_back_selects_nothing(self.leave_by_alt)

    def test_options_menu_then_escape_twice(self):
        self.check_focus_coming_back_selects_nothing(self.leave_by_options_menu)

    # -- an offset of 100 hours -----------------------------------------------------------

    def ink_box(self, name):
        """The field's box in screen pixels and the (left, top, right, bottom) of the
        text drawn in it, relative to the box."""
        box = self.program.box(self.field(name))
        _, _, width, height = box
        pixels = desktop.pixels(box)
        inked = [(i % width, i // width) for i, pixel in enumerate(pixels) if is_ink(pixel)]
        self.assertTrue(inked, f"no text drawn in {name}")
        xs, ys = [x for x, _ in inked], [y for _, y in inked]
        return box, (min(xs), min(ys), max(xs), max(ys))

    def check_hundred_hours_drawn_whole(self, scale):
        for _ in range(4):  # 99:99:99:99, each field warned about once
            desktop.keys("9", "9")
            self.dismiss_warning()
            desktop.keys("Tab")
        hours = self.program.box(self.field("Offset hours"))
        before = desktop.pixels(hours)
        self.figure()
        wait_for("the offset of 99:99:99:99",
                 lambda: [self.text(name) for name in OFFSET] == ["100", "40", "42", "9"])
        wait_for("the offset to be drawn", lambda: desktop.pixels(hours) != before)
        (_, _, width, height), (left, top, right, bottom) = self.ink_box("Offset hours")
        # Clear of the border and of the column inside it, where a clipped text ends.
        edge = 2 * scale
        self.assertGreaterEqual(left, edge)
        self.assertGreaterEqual(top, edge)
        self.assertLess(right, width - edge, "the text runs into the field's right edge")
        self.assertLess(bottom, height - edge)
        # Digits are about two thirds of an em high and half an em wide: two digits
        # draw about one and a half times as wide as high, three about twice.
        ink_width, ink_height = right - left + 1, bottom - top + 1
        self.assertGreaterEqual(ink_width / ink_height, 1.8,
                                f"{ink_width} x {ink_height} pixels is no three digits")
        # The two-digit texts keep the field's font: as high as a single digit there.
        _, (_, top, _, bottom) = self.ink_box("Offset frames")
        _, (_, minutes_top, _, minutes_bottom) = self.ink_box("Offset minutes")
        self.assertEqual(minutes_bottom - minutes_top, bottom - top)
        self.assertGreater(bottom - top + 1, ink_height)

    def test_hundred_hours_drawn_whole_inside_the_field(self):
        self.check_hundred_hours_drawn_whole(1)

    def test_hundred_hours_drawn_whole_on_a_doubled_screen(self):
        desktop.end(self.program.process)
        self.launch(2)
        self.check_hundred_hours_drawn_whole(2)

if __name__ == "__main__":
    unittest.main(verbosity=2)
