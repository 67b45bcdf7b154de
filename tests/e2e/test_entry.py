# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: every address field counts what it shows, whatever brings the text
(pastes of tenths, spaces and digits of other scripts by every route, Compose and
dead keys, a dragged file), a click into a field selects as Tab does, only the
focused field shows a selection, and Figure takes every click after click floods,
on a real X desktop."""
import subprocess
import unittest

from .calculator import ADDRESS, ProgramTestCase, module_desktop
from .desktop import Desktop
from .offsetmodel import expected_offset
from .selections import drag_from_outside, own_selection
from .waiting import wait_for
from .x11 import visible_windows

desktop, setUpModule, tearDownModule = module_desktop(Desktop())


class EntryTest(ProgramTestCase):
    def click_field(self, name, button=1):
        self.program.click(self.field(name), button)

    def wait_for_field(self, name, expected):
        self.program.wait_for_text(self.field(name), expected)

    def figure_matches_the_model(self):
        """Figure shows what the exact model of the eight texts gives."""
        expected = expected_offset(self.texts(ADDRESS))
        self.figure(3)
        self.wait_for_offset(expected)
        return expected


# -- pastes ------------------------------------------------------------------------------

# Slave minutes, seconds and frames pasted against a zero master: exact halves of a
# frame, which round to the even neighbour.
TENTHS = [
    ({"Slave minutes": ".3", "Slave frames": ".5"}, ["0", "0", "18", "0"]),
    ({"Slave seconds": ".6", "Slave frames": ".5"}, ["0", "0", "0", "18"]),
    ({"Slave hours": ".3", "Slave frames": ".5"}, ["0", "18", "0", "0"]),
]

# Pasted into Master hours: what it then shows, and whether that warns.
LOOKALIKES = [
    ("3 ", "3", False),
    (" 3", "3", False),
    ("\u0663", "3", False),        # Arabic-Indic three
    ("\u0969", "3", False),        # Devanagari three
    ("\uff19\uff19", "99", True),  # full-width 99, over the limit of 24
]


class PasteTest(EntryTest):
    def empty(self, name):
        self.click_field(name)
        desktop.keys("End", "shift+Home", "Delete")
        self.wait_for_field(name, "")

    def paste_by_shift_insert(self, name, data):
        self.empty(name)
        own_selection(desktop, "clipboard", data.encode())
        desktop.keys("shift+Insert")

    def paste_by_context_menu(self, name, data):
        self.empty(name)
        own_selection(desktop, "clipboard", data.encode())
        desktop.keys("Menu")
        wait_for("the context menu",
                 lambda: "tallyframe" in visible_windows(desktop, self.program.process.pid))
        desktop.keys("p")

    def paste_by_middle_button(self, name, data):
        self.empty(name)
        own_selection(desktop, "primary", data.encode())
        self.click_field(name, 2)

    def test_pasted_tenths_count_exactly(self):
        for pastes, expected in TENTHS:
            with self.subTest(pastes=pastes):
                self.program.click(self.button("Reset"))
                self.wait_for_offset(["00"] * 4)
                for name, data in pastes.items():
                    self.paste_by_shift_insert(name, data)
                    self.wait_for_field(name, data)
                self.assertEqual(self.figure_matches_the_model(), expected)

    def pastes_count_as_they_look(self, paste):
        for data, shown, warns in LOOKALIKES:
            with self.subTest(pasted=data):
                paste("Master hours", data)
                self.wait_for_field("Master hours", shown)
                if warns:
                    self.dismiss_warning()
                # Figure answers only once the paste before it is handled, and not at all
                # behind a warning box.
                self.assertEqual(self.figure_matches_the_model(), [shown, "0", "0", "0"])
                self.assertEqual(self.warning_box(), [])

    def test_shift_insert(self):
        self.pastes_count_as_they_look(self.paste_by_shift_insert)

    def test_context_menu(self):
        self.pastes_count_as_they_look(self.paste_by_context_menu)

    def test_middle_button(self):
        self.pastes_count_as_they_look(self.paste_by_middle_button)


# -- typing through Compose and dead keys --------------------------------------------------

class ComposedKeysTest(EntryTest):
    """Compose sequences and dead keys reach the field as input-method commits; only
    digits pass, as from the keys."""

    def setUp(self):
        pass  # the layout is set first, then the program started

    def with_layout(self, *setxkbmap):
        subprocess.run(["setxkbmap", *setxkbmap], env=desktop.env, check=True)
        self.addCleanup(subprocess.run, ["setxkbmap", "us", "-variant", "", "-option", ""],
                        env=desktop.env, check=True)
        self.start(desktop)

    def typed(self, *keys):
        """Master hours, "00" selected at start, after the keys and then a 5."""
        desktop.keys(*keys, "5")
        self.wait_for_field("Master hours", "5")
        self.assertEqual(self.figure_matches_the_model(), ["5", "0", "0", "0"])

    def test_compose_one_two(self):
        self.with_layout("us", "-option", "compose:ralt")
        self.typed("Multi_key", "1", "2")  # one half

    def test_dead_acute_then_space(self):
        self.with_layout("us", "-variant", "intl")
        self.typed("dead_acute", "space")  # an apostrophe

    def test_dead_circumflex_then_two(self):
        self.with_layout("de")
        self.typed("dead_circumflex", "2")  # a superscript two


# -- a dragged file ----------------------------------------------------------------------

class DropTest(EntryTest):
    def drag_to_minutes(self, text, uri):
        """Drags from another program's window onto Master minutes, emptied first."""
        self.click_field("Master minutes")
        desktop.keys("Delete")
        self.wait_for_field("Master minutes", "")
        drag_from_outside(desktop, text, uri, self.program.centre(self.field("Master minutes")))

    def test_text_dropped_is_pasted(self):
        self.drag_to_minutes("12", "")
        self.wait_for_field("Master minutes", "12")

    def test_file_dropped_is_refused(self):
        self.drag_to_minutes("15", "file:///tmp/15")
        self.assertEqual(self.program.text(self.field("Master minutes")), "")


# -- entering by a click, and what a left field shows ------------------------------------------

class ClickInTest(EntryTest):
    def click_in_then_digit(self):
        self.click_field("Slave hours")
        desktop.keys("1")
        self.wait_for_field("Slave hours", "1")

    def test_at_start(self):
        self.click_in_then_digit()

    def test_after_reset(self):
        desktop.keys("1", "2")
        self.program.click(self.button("Reset"))
        self.wait_for_field("Master hours", "00")
        self.click_in_then_digit()

    def test_after_a_warning(self):
        desktop.keys("9", "9")
        self.dismiss_warning()
        self.click_in_then_digit()

    def test_left_field_looks_never_entered(self):
        """Master hours and minutes, passed by Tab with their "00" selected, are drawn
        as Slave hours and minutes, never entered, with the same text."""
        desktop.keys("Tab", "Tab")
        wait_for("Master seconds to have the focus",
                 lambda: self.program.focused().name == "Master seconds")
        focused = self.program.box(self.field("Master seconds"))
        # Drawn with the focus, so drawn after the fields the focus passed through.
        wait_for("Master seconds to be drawn focused", lambda: desktop.pixels(focused)
                 != desktop.pixels(self.program.box(self.field("Slave seconds"))))
        for left, never in (("Master hours", "Slave hours"), ("Master minutes", "Slave minutes")):
            with self.subTest(field=left):
                box, other = self.program.box(self.field(left)), self.program.box(self.field(never))
                self.assertEqual(box[2:], other[2:])
                self.assertEqual(desktop.pixels(box), desktop.pixels(other))
        self.assertNotEqual(desktop.pixels(focused),
                            desktop.pixels(self.program.box(self.field("Slave seconds"))))


# -- click floods --------------------------------------------------------------------------

class ClickFloodTest(EntryTest):
    """After floods of rapid clicks of every button on Figure and Reset, the next
    single click on Figure always computes."""

    def test_single_click_after_floods(self):
        figure = self.program.centre(self.button("Figure"))
        reset = self.program.centre(self.button("Reset"))
        for round_ in range(8):
            for x, y in (figure, reset, figure, reset):
                desktop.xdotool("mousemove", "--sync", x, y)
                for button in (1, 3, 2, 1, 8, 1, 9, 3):
                    desktop.xdotool("click", "--delay", "1", "--repeat", "5", button)
            self.wait_for_offset(["00"] * 4)
            with self.subTest(round=round_):
                self.figure(1 + round_ % 3)
                self.wait_for_offset(["0"] * 4)


if __name__ == "__main__":
    unittest.main(verbosity=2)
