# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: whole timecodes pasted into an address from another X client, and an
address or the offset copied out as one, read back from the X clipboard; a timecode no
address holds refused whole with the bell (heard through XKB) and a word to Orca, and
offers of files or links refused by every route."""
import os
import subprocess
import sys
import threading
import time
import unittest

import pyatspi

from .calculator import ADDRESS, OFFSET, ProgramTestCase, module_desktop
from .desktop import Desktop
from .screenreader import ScreenReader
from .selections import drag_from_outside, own_selection, read_selection
from .waiting import wait_for
from .x11 import visible_windows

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
        for pasted, kept in (("01:02:03", "01"), ("01 02 03 04", "01"), ("0102030", "01"),
                             ("01:02\u00a003:04", "01"), ("7x", "7x")):
            with self.subTest(pasted=pasted):
                desktop.keys("Home", "shift+End")
                wait_for("the field's text to be selected",
                         lambda: self.caret_and_selection("Master minutes")[1] is not None)
                own_selection(desktop, "clipboard", pasted.encode())
                desktop.keys("shift+Insert")
                self.wait_for_texts(ADDRESS[1:2], [kept])
                self.assertEqual(self.texts(ADDRESS[:1] + ADDRESS[2:]), ["00"] * 7)
                self.assertEqual(self.warning_box(), [])


    def test_written_in_other_digits_and_spaces(self):
        for name, text in (
                ("Master hours", "\u00a0\u202f01:02:03:04\u00a0"),  # as copied from a web page
                ("Master seconds", "\u0660\u0661:\u0660\u0662:\u0660\u0663:\u0660\u0664"),
                ("Slave minutes",  # full-width digits and colons
                 "\uff10\uff11\uff1a\uff10\uff12\uff1a\uff10\uff13\uff1a\uff10\uff14"),
                ("Slave frames", "\u200f01:02:03;04\ufeff")):
            with self.subTest(pasted=text):
                self.check_whole_paste(name, text, ["01", "02", "03", "04"])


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
        self.wait_for_texts(ADDRESS[:3], ["1", "", "30"])
        self.assertEqual(self.copy_from("Master seconds", "a"), "01:00:30:00")
        self.assertEqual(self.copy_from("Slave frames", "a"), "00:00:00:00")
        self.program.click(self.field("Slave hours"))
        desktop.keys("Home", "shift+End", "shift+Insert")  # the copy pastes back
        self.wait_for_texts(ADDRESS[4:], ["00"] * 4)
        self.program.click(self.field("Master hours"))
        desktop.keys("Home", "shift+End")
        own_selection(desktop, "clipboard", b"01:00:30:00")
        desktop.keys("shift+Insert")
        self.wait_for_texts(ADDRESS[:4], ["01", "00", "30", "00"])

    def test_copy_address_of_text_no_timecode_carries(self):
        """A field holding a pasted "7x" or ".5" leaves Copy Address not to be chosen, in
        that address only: its access key copies nothing, the menu staying open."""
        for pasted in (b"7x", b".5"):
            with self.subTest(pasted=pasted):
                self.program.click(self.field("Master frames"))
                desktop.keys("Home", "shift+End")
                own_selection(desktop, "clipboard", pasted)
                desktop.keys("shift+Insert")
                self.wait_for_texts(ADDRESS[3:4], [pasted.decode()])
                own_selection(desktop, "clipboard", b"held before")
                self.open_context_menu("Master minutes")
                desktop.keys("a", "Escape")
                wait_for("the menu to close", lambda: "tallyframe" not in visible_windows(
                    desktop, self.program.process.pid))
                self.assertEqual(read_selection(desktop, "clipboard"), b"held before")
                self.assertEqual(self.copy_from("Slave seconds", "a"), "00:00:00:00")


class Bells:
    """Counts the bells rung on the X display, as XKB tells xkbevd of each of them."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.log = os.path.join(desktop.workdir.name, "bells")
        config = os.path.join(desktop.workdir.name, "xkbevd.cf")
        with open(config, "w") as cf:
            cf.write(f'Bell() shell "echo bell >> {self.log}"\n')
        self.process = desktop._spawn(
            ["xkbevd", "-display", desktop.env["DISPLAY"], "-cfg", config],
            env=desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Rung once to know it listens.
        wait_for("xkbevd to hear a bell", lambda: self._ring_once() or self.rung() > 0)

    def _ring_once(self):
        subprocess.run(["xkbbell", "-display", self.desktop.env["DISPLAY"]], env=self.desktop.env)
        time.sleep(0.1)
        return False

    def rung(self):
        try:
            with open(self.log) as log:
                return len(log.readlines())
        except FileNotFoundError:
            return 0

    def stop(self):
        self.desktop.end(self.process)


# Refused whole by every route: a copied offset of 100 hours or more, and the like.
OVERSIZED = ["100:40:42:09", "\u0661\u0660\u0660:40:42:09", "01:100:02:03"]
MASTER = ["01", "02", "03", "04"]
SLAVE = ["05", "06", "07", "08"]


class RefusalTest(WholeTimecodeTestCase):
    """A timecode that no address holds is refused whole: every field keeps its text, the
    bell rings, and the focus stays where it was."""

    def setUp(self):
        super().setUp()
        self.bells = Bells(desktop)
        self.addCleanup(self.bells.stop)
        self.type_addresses(MASTER, SLAVE)

    def check_refused(self, name, paste):
        for text in OVERSIZED:
            with self.subTest(pasted=text):
                rung = self.bells.rung()
                paste(name, text)
                wait_for("the bell", lambda: self.bells.rung() > rung)
                self.assertEqual(self.texts(ADDRESS), MASTER + SLAVE)
                self.assertEqual(self.program.focused().name, name)
                self.assertEqual(self.warning_box(), [])

    def test_shift_insert(self):
        self.check_refused("Slave hours", self.paste_into)

    def test_context_menu(self):
        self.check_refused("Master minutes",
                           lambda name, text: self.paste_into(name, text, "context menu"))

    def test_middle_button(self):
        self.check_refused("Slave frames",
                           lambda name, text: self.paste_into(name, text, "middle button"))

    def test_drop(self):
        self.check_refused("Master seconds", self.drag_onto)

    def drag_onto(self, name, text):
        """Drags text from another program's window onto the named field."""
        self.program.click(self.field(name))
        drag_from_outside(desktop, text, "", self.program.centre(self.field(name)))


class SpokenRefusalTest(WholeTimecodeTestCase):
    def setUp(self):
        self.reader = ScreenReader(desktop)
        self.addCleanup(self.reader.stop)
        super().setUp()
        self.reader.wait_to_say("Master hours")

    def test_refusal_is_spoken(self):
        heard = len(self.reader.said())
        # Not by Shift+Insert: Insert is Orca's own key.
        self.paste_into("Slave hours", "100:40:42:09", "middle button")
        self.reader.wait_to_say("Not pasted", after=heard)
        said = [line for line in self.reader.said()[heard:] if "Not pasted" in line]
        self.assertIn("more digits than an address field holds", said[0])
        self.assertEqual(self.texts(ADDRESS[4:]), ["00"] * 4)


class HostileOwner:
    """Another X client owning a selection that serves it badly (hostileowner.py):
    "silent" never answers, "huge" sends size bytes of text by INCR. It says each
    request it is sent."""

    def __init__(self, selection, behaviour, size=0, text="1"):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "hostileowner.py")
        self.process = desktop._spawn(
            [sys.executable, script, selection, behaviour, str(size), text], env=desktop.env,
            stdout=subprocess.PIPE, text=True)
        self.requests = []
        if self.process.stdout.readline().strip() != "owned":
            raise AssertionError(f"the {behaviour} owner could not own {selection}")
        threading.Thread(target=self._listen, daemon=True).start()

    def _listen(self):
        for line in self.process.stdout:
            if line.startswith("request "):
                self.requests.append(line.split()[1])

    def asked(self, target):
        return self.requests.count(target)

    def stop(self):
        desktop.end(self.process)


class HostileOwnerTest(WholeTimecodeTestCase):
    """A clipboard owner that never answers, or sends a huge text, costs one request a
    paste: the context menu asks as it opens, and its Paste pastes what was read."""

    def setUp(self):
        super().setUp()
        self.bells = Bells(desktop)
        self.addCleanup(self.bells.stop)

    def owner(self, *args):
        owner = HostileOwner(*args)
        self.addCleanup(owner.stop)
        return owner

    def close_menu(self):
        desktop.keys("Escape")
        wait_for("the context menu to close", lambda: "tallyframe" not in visible_windows(
            desktop, self.program.process.pid))

    def test_owner_that_never_answers(self):
        self.program.click(self.field("Master minutes"))
        self.wait_for_focus("Master minutes")
        owner = self.owner("CLIPBOARD", "silent")
        self.open_context_menu()
        self.assertEqual(owner.requests, ["TARGETS"])  # the one request, unanswered
        self.close_menu()
        desktop.keys("shift+Insert")
        wait_for("the paste to ask the owner", lambda: len(owner.requests) == 2)
        self.assertEqual(self.texts(ADDRESS), ["00"] * 8)  # read once the paste is over
        self.assertEqual(owner.requests, ["TARGETS"] * 2)
        primary = self.owner("PRIMARY", "silent")
        self.program.click(self.field("Slave frames"), 2)
        wait_for("the middle button to ask the owner", lambda: primary.requests)
        self.assertEqual(self.texts(ADDRESS), ["00"] * 8)
        self.assertEqual(primary.requests, ["TARGETS"])
        self.paste_into("Slave seconds", "12")  # the clipboard of a program that answers
        self.wait_for_texts(["Slave seconds"], ["12"])

    def test_huge_offer(self):
        """17 MiB of digits: more than is read, and still the start of a timecode's hours,
        so refused whole with the bell, by every route; the text is sent once a paste."""
        self.program.click(self.field("Slave hours"))
        self.wait_for_focus("Slave hours")
        owner = self.owner("CLIPBOARD", "huge", 17 << 20, "1")
        rung = self.bells.rung()
        desktop.keys("shift+Insert")
        wait_for("the bell", lambda: self.bells.rung() > rung)
        self.assertEqual(owner.asked("UTF8_STRING"), 1)
        self.open_context_menu()
        self.assertEqual(owner.asked("UTF8_STRING"), 2)
        rung = self.bells.rung()
        desktop.keys("p")
        wait_for("the bell", lambda: self.bells.rung() > rung)
        self.assertEqual(owner.asked("UTF8_STRING"), 2)
        primary = self.owner("PRIMARY", "huge", 17 << 20, "1")
        rung = self.bells.rung()
        self.program.click(self.field("Slave hours"), 2)
        wait_for("the bell", lambda: self.bells.rung() > rung)
        self.assertEqual(primary.asked("UTF8_STRING"), 1)
        self.assertEqual(self.texts(ADDRESS), ["00"] * 8)
        self.assertEqual(self.warning_box(), [])


class FilesAndLinksTest(WholeTimecodeTestCase):
    """An offer of a file's or a link's URI alone is refused by every route, as its drop
    is; a paste of plain text into the field that follows is taken as if none had come."""

    def check(self, route):
        name = "Master minutes"
        selection = "primary" if route == "middle button" else "clipboard"
        for uri in (b"file:///tmp/12\r\n", b"https://example.org/21\r\n"):
            with self.subTest(uri=uri):
                self.program.click(self.field(name))
                desktop.keys("End", "shift+Home", "Delete")
                wait_for(f"{name} to be empty", lambda: self.texts([name]) == [""])
                for data, target in ((uri, "text/uri-list"), (b"34", "UTF8_STRING")):
                    own_selection(desktop, selection, data, target)
                    if route == "middle button":
                        self.program.click(self.field(name), 2)
                    elif route == "context menu":
                        self.open_context_menu()
                        desktop.keys("p")
                        wait_for("the context menu to close", lambda: "tallyframe" not in
                                 visible_windows(desktop, self.program.process.pid))
                    else:
                        desktop.keys("shift+Insert")
                self.wait_for_texts([name], ["34"])

    def test_shift_insert(self):
        self.check("shift+insert")

    def test_context_menu(self):
        self.check("context menu")

    def test_middle_button(self):
        self.check("middle button")


if __name__ == "__main__":
    unittest.main(verbosity=2)
