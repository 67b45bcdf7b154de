# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: whole timecodes pasted into an address from another X client, and an
address or the offset copied out as one, read back from the X clipboard."""
import os
import sys
import unittest

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (  # noqa: E402
    ADDRESS, Desktop, OFFSET, ProgramTestCase, module_desktop, own_selection, read_selection,
    wait_for)

desktop, setUpModule, tearDownModule = module_desktop(Desktop())


# Each way of writing a whole timecode, from hours, minutes, seconds and frames.
FORMS = {
    "two_digits": lambda h, m, s, f: f"{h:02}:{m:02}:{s:02}:{f:02}",
    "one_digit": lambda h, m, s, f: f"{h}:{m}:{s}:{f}",
    "drop_frame_semicolon": lambda h, m, s, f: f"{h:02}:{m:02}:{s:02};{f:02}",
    "eight_digits": lambda h, m, s, f: f"{h:02}{m:02}{s:02}{f:02}",
}


def address_for(position):
    """A different address, within every limit and of single digits, for each field."""
    return position + 1, 9 - position, position + 2, 8 - position


class WholeTimecodeTestCase(ProgramTestCase):
    def address_of(self, name):
        """The four field names of the address that the named field belongs to."""
        first = ADDRESS.index(name) // 4 * 4
        return ADDRESS[first:first + 4]

    def paste_into(self, name, text, route="shift+insert"):
        """Clicks into the named field and pastes text, owned by another X client, there."""
        self.program.click(self.field(name))
        self.wait_for_focus(name)
        if route == "middle button":  # the click above may have set the selection itself
            own_selection(desktop, "primary", text.encode())
            self.program.click(self.field(name), 2)
            return
        own_selection(desktop, "clipboard", text.encode())
        if route == "context menu":
            self.open_context_menu()
            desktop.keys("p")
        else:
            desktop.keys("shift+Insert")

    def type_addresses(self, master, slave):
        super().type_addresses(master, slave)
        self.wait_for_texts(ADDRESS, master + slave)

    def copy_from(self, name, key):
        """Chooses a copy entry of the named field's context menu by its access key and
        gives what the clipboard then holds; it held something else before."""
        own_selection(desktop, "clipboard", b"held before")
        self.open_context_menu(name)
        desktop.keys(key)
        wait_for("the copy to reach the clipboard",
                 lambda: read_selection(desktop, "clipboard") != b"held before")
        return read_selection(desktop, "clipboard").decode()


class PasteTest(WholeTimecodeTestCase):
    """A whole timecode pasted into any field fills that field's address, each field set
    as the program sets it, and the focus stays in the field pasted into."""

    def check_whole_paste(self, name, text, expected):
        others = [field for field in ADDRESS if field not in self.address_of(name)]
        before = self.texts(others)
        self.paste_into(name, text)
        self.wait_for_texts(self.address_of(name), expected)
        self.assertEqual(self.texts(others), before)
        self.assertEqual(self.program.focused().name, name)
        for field in self.address_of(name):
            self.assertEqual(self.caret_and_selection(field), (0, None), field)
        self.assertEqual(self.warning_box(), [])

    def paste_form_into_every_field(self, form):
        for position, name in enumerate(ADDRESS):
            components = address_for(position)
            with self.subTest(field=name):
                self.check_whole_paste(name, FORMS[form](*components),
                                       [f"{value:02}" for value in components])

    def test_middle_button_and_context_menu(self):
        for name, route, text, expected in (
                ("Slave seconds", "middle button", "12:34:56:07", ["12", "34", "56", "07"]),
                ("Master frames", "context menu", "23;45;01;28", ["23", "45", "01", "28"])):
            with self.subTest(route=route):
                self.paste_into(name, text, route)
                self.wait_for_texts(self.address_of(name), expected)
                self.assertEqual(self.program.focused().name, name)

    def test_one_field_over_its_limit(self):
        self.paste_into("Master seconds", "01:75:03:04")
        wait_for("the warning box", self.warning_box)
        self.program.find(self.warning_box()[0], pyatspi.ROLE_LABEL, "Enter a number from 0-59")
        self.dismiss_warning()
        self.wait_for_texts(ADDRESS[:4], ["01", "75", "03", "04"])
        self.wait_for_focus("Master seconds")
        self.figure()  # answers only once no other warning box is up
        self.wait_for_texts(OFFSET, ["2", "15", "3", "4"])  # 75 minutes counted
        self.assertEqual(self.warning_box(), [])  # the other fields passed

    def test_other_pastes_keep_to_the_field(self):
        desktop.keys("Tab")
        self.wait_for_focus("Master minutes")
        for pasted, kept in (("01:02:03", "01"), ("100:40:42:09", "10"), ("01 02 03 04", "01"),
                             ("0102030", "01"), ("7x", "7x")):
            with self.subTest(pasted=pasted):
                desktop.keys("Home", "shift+End")
                wait_for("the field's text to be selected",
                         lambda: self.caret_and_selection("Master minutes")[1] is not None)
                own_selection(desktop, "clipboard", pasted.encode())
                desktop.keys("shift+Insert")
                self.wait_for_texts(ADDRESS[1:2], [kept])
                self.assertEqual(self.texts(ADDRESS[:1] + ADDRESS[2:]), ["00"] * 7)
                self.assertEqual(self.warning_box(), [])


for _form in FORMS:
    setattr(PasteTest, f"test_{_form}_into_every_field",
            lambda self, form=_form: self.paste_form_into_every_field(form))


class CopyTest(WholeTimecodeTestCase):
    def test_copy_offset(self):
        self.type_addresses(["01", "00", "00", "00"], ["00", "28", "25", "08"])
        self.figure()
        self.wait_for_texts(OFFSET, ["0", "31", "34", "22"])
        self.assertEqual(self.copy_from("Offset minutes", "o"), "00:31:34:22")

    def test_copy_offset_of_a_hundred_hours(self):
        for keys in (["9", "9"], ["Tab", "9", "9"], ["Tab", "9", "9"], ["Tab", "9", "9"]):
            desktop.keys(*keys)
            self.dismiss_warning()
        self.wait_for_texts(ADDRESS[:4], ["99"] * 4)
        self.figure()
        self.wait_for_texts(OFFSET, ["100", "40", "42", "9"])
        self.assertEqual(self.copy_from("Offset frames", "o"), "100:40:42:09")

    def test_copy_address(self):
        desktop.keys("1", "Tab", "Delete", "Tab", "3", "0", "Tab")  # "1", empty, "30"
        own_selection(desktop, "clipboard", b"7x")
        desktop.keys("shift+Insert")
        self.wait_for_texts(ADDRESS[:4], ["1", "", "30", "7x"])
        self.assertEqual(self.copy_from("Master seconds", "a"), "01:00:30:7x")
        self.assertEqual(self.copy_from("Slave frames", "a"), "00:00:00:00")

    def test_copied_offset_pasted_into_the_next_calculation(self):
        self.type_addresses(["01", "00", "00", "00"], ["00", "28", "25", "08"])
        self.figure()
        self.wait_for_texts(OFFSET, ["0", "31", "34", "22"])
        self.open_context_menu("Offset hours")
        desktop.keys("o")
        wait_for("the offset on the clipboard",
                 lambda: read_selection(desktop, "clipboard") == b"00:31:34:22")
        self.program.click(self.field("Slave hours"))
        desktop.keys("shift+Insert")
        self.wait_for_texts(ADDRESS[4:], ["00", "31", "34", "22"])
        self.figure()
        self.wait_for_texts(OFFSET, ["0", "28", "25", "8"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
