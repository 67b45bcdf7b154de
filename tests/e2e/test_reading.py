# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: what a screen reader and a magnifier read of Tallyframe on an X desktop.
Orca reads the About and Instructions windows whole as they open, its flat review
reads the values in the fields, the offset among them, and every character of a
field stands where it is drawn, at scales 1 and 2."""
import re
import subprocess
import unittest

import pyatspi

from .calculator import CalculatorTestCase, module_desktop
from .desktop import Desktop
from .program import trigger
from .screenreader import ScreenReader
from .test_languages import LANGUAGES, catalogue, one_line, shown
from .waiting import wait_for
from .x11 import visible_windows

desktop, setUpModule, tearDownModule = module_desktop(Desktop())


def in_order(utterance, parts):
    """Whether parts all stand in utterance, one after another."""
    at = 0
    for part in parts:
        at = utterance.find(part, at)
        if at < 0:
            return False
        at += len(part)
    return True


class ScreenReaderTestCase(CalculatorTestCase):
    def setUp(self):
        self.reader = ScreenReader(desktop)
        self.addCleanup(self.reader.stop)
        self.start(desktop)
        self.reader.wait_to_say("Master hours")


# "43.1", or "Orca version 48.1, AT-SPI2 version: 2.56.2".
ORCA_VERSION = int(re.search(r"(\d+)\.\d+", subprocess.run(
    ["orca", "--version"], capture_output=True, text=True).stdout).group(1))

# Each window's caption, its texts in the window's order and its focused button.
WINDOWS = {
    "Instructions": ("InstructionsWindow", "Instructions", [
        "1. Enter Master Time Code Address.", "Tab between fields",
        "2. Enter Slave Time Code Address.", "Tab between fields", '3. Click "Figure"',
        'If you make a mistake, click "Reset" and start over.'], "OK"),
    "About": ("AboutWindow", "Yeah, Yeah, Yeah...", [
        "Copyright", "2026\nThe\nTallyframe\nauthors", "See the README"],
        "What a handsome kid!"),
}


class WindowReadingTestCase(CalculatorTestCase):
    """Each window read whole as it opens, in one utterance: its caption, then each of
    its texts in the window's order, a text drawn over several lines as the one text it
    is; then its focused button, and nothing read again."""

    def open_and_hear(self, reader, entry, language, open_window=None, button_heard=True):
        """Opens the window of the Options menu's entry, by its menu entry's Press action
        unless open_window is given, checks what Orca reads of it, and closes it again.
        Unless button_heard, the focused button need not be read."""
        words = catalogue(language)
        context, caption, texts, button = WINDOWS[entry]

        def word(source):
            return words.get((context, source)) or source
        caption = word(caption)
        texts = [one_line(word(text)) for text in texts]
        button = reader.button(word(button))
        reader.wait_to_catch_up()
        heard = len(reader.said())
        try:
            if open_window:
                open_window()
            else:
                trigger(self.program, shown(words.get(("Form1", f"&{entry}")) or f"&{entry}"))
            reader.wait_to_say(button if button_heard else f"{caption} dialog", after=heard)
            reader.wait_to_catch_up()
            said = reader.said()[heard:]
            where = f"{language} {entry}: Orca said {said}"
            readings = [line for line in said if f"{caption} dialog" in line]
            self.assertEqual(len(readings), 1, where)
            reading = readings[0][readings[0].index(f"{caption} dialog"):]
            self.assertTrue(in_order(reading, texts), where)
            for text in set(texts):
                self.assertEqual(" ".join(said).count(text), texts.count(text),
                                 f"{text!r}: {where}")
            if button_heard:
                focused = next(i for i, line in enumerate(said)
                               if any(way in line for way in button))
                self.assertGreater(focused, said.index(readings[0]), where)
        finally:
            if desktop.window_ids(caption):
                desktop.keys("Escape")
            wait_for(f"the {entry} window to close", lambda: not desktop.window_ids(caption))


class WindowsInEveryLanguageTest(WindowReadingTestCase):
    """In every language each window is read once and whole as it opens. The windows
    open by the Press action of their menu entries, the same in every language."""

    def test_windows_read_once_and_whole(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                reader = ScreenReader(desktop)
                try:
                    self.start(desktop, env={"LANGUAGE": language})
                    reader.wait_to_catch_up()
                    for entry in WINDOWS:
                        self.open_and_hear(reader, entry, language)
                finally:
                    reader.stop()
                    desktop.end(self.program.process)


class WindowsByEveryRouteTest(WindowReadingTestCase, ScreenReaderTestCase):
    """Each window is read once and whole whichever way it opens: by the mouse, by the
    menu's access keys, by the Press action of its menu entry and, for Instructions, by
    F1 from the calculator."""

    def by_mouse(self, entry):
        options = self.program.find(self.program.app, pyatspi.ROLE_MENU_ITEM, "Options")
        self.reader.click_as_a_hand(*self.program.centre(options), "Options")
        wait_for("the Options menu to open",
                 lambda: options[0].getState().contains(pyatspi.STATE_SHOWING))
        item = self.program.find(options[0], pyatspi.ROLE_MENU_ITEM, entry)
        self.reader.click_as_a_hand(*self.program.centre(item), entry)

    def by_f1(self, entry):
        self.program.activate("Tallyframe")
        self.reader.wait_to_catch_up()
        desktop.keys("F1", held=0.1)

    def test_windows_read_once_and_whole_by_every_route(self):
        # Orca 48 hears a key only once the program has handled it (Orca 43 holds each
        # key until it lets the program have it; Orca 51 waits for the window's own
        # events): by then the window that the key opened has the focus, and Orca 48
        # reads the window and moves to its button in silence.
        keys_heard_late = ORCA_VERSION == 48
        routes = {"mouse": self.by_mouse,
                  "access keys": lambda entry: self.program.choose(entry, held=0.1),
                  "Press action": lambda entry: trigger(self.program, entry), "F1": self.by_f1}
        for entry in WINDOWS:
            for route, open_window in routes.items():
                if route == "F1" and entry != "Instructions":
                    continue
                with self.subTest(entry=entry, route=route):
                    self.open_and_hear(
                        self.reader, entry, "en", lambda: open_window(entry),
                        button_heard=not (keys_heard_late and route in ("access keys", "F1")))


class ContextMenuTest(ScreenReaderTestCase):
    """A field's context menu is heard as it opens, by the Menu key or by the mouse, its
    first entry current; each entry is read by its name, its key given apart."""

    def wait_for_entry(self, name, heard):
        try:
            return wait_for(f"the screen reader to read the entry {name!r}", lambda: [
                line for line in self.reader.said()[heard:]
                if re.match(rf"{re.escape(name)}\b", line)], timeout=30)
        except AssertionError as error:
            raise AssertionError(f"{error}; it said {self.reader.said()[heard:]}") from None

    def test_menu_heard_as_it_opens_entries_by_name(self):
        for how in ("Menu", "Master hours"):
            with self.subTest(how=how):
                heard = len(self.reader.said())
                self.open_context_menu(None if how == "Menu" else how)
                self.wait_for_entry("Cut", heard)
                desktop.keys("Down")
                self.wait_for_entry("Copy", heard)
                everything = self.reader.said()[heard:]
                self.assertFalse([line for line in everything if "\t" in line
                                  or "Shift+Del" in line or "Ctrl+Ins" in line], everything)
                desktop.keys("Escape")
                wait_for("the context menu to close", lambda: "tallyframe" not in
                         visible_windows(desktop, self.program.process.pid))


class FlatReviewTest(ScreenReaderTestCase):
    """Orca's flat review (the keypad of its desktop layout) reads each row of fields as
    their values, so the offset can be heard again at any time."""

    def line_read(self, key, heard):
        """The line read after the keypad key, its colons spaced as Orca 43 and 48 space
        them ("00 : 31"; Orca 51 reads "00: 31")."""
        said = wait_for(f"a line read after {key}", lambda: self.reader.said()[heard:])
        return re.sub(r" ?: ", " : ", said[0])

    def test_rows_read_as_values(self):
        program = self.program
        desktop.keys("Tab", "3", "1", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "2", "2")
        program.wait_for_text(self.field("Slave frames"), "22")
        heard = len(self.reader.said())
        self.figure()
        self.wait_for_offset(["0", "30", "59", "8"])
        self.reader.wait_to_say("0 hours 30 minutes 59 seconds 8 frames", after=heard)
        self.reader.wait_to_say(self.reader.button("Figure"), after=heard)
        heard = len(self.reader.said())
        desktop.keys("KP_Subtract")  # into flat review
        self.reader.wait_to_say("Entering flat review", after=heard)
        said = self.reader.said()
        entered = next(i for i in range(heard, len(said)) if "Entering flat review" in said[i])
        self.reader.wait_to_say("Figure", after=entered + 1)  # the item it starts on
        rows = []
        # The line, then each next line: the keys of Orca's desktop layout, Num Lock off
        # (Orca 48 and later leave the digits of the keypad alone).
        for key in ["KP_Up"] + ["KP_Page_Up"] * 9:
            heard = len(self.reader.said())
            desktop.keys(key)
            rows.append(self.line_read(key, heard))
            if "Quit" in rows[-1]:
                break
        self.assertIn("00 : 31 : 00 : 00 Figure", rows)
        self.assertIn("00 : 00 : 00 : 22 Reset", rows)
        self.assertEqual(rows[-1], "0 : 30 : 59 : 8 Quit")
        self.assertFalse([row for row in rows if "hours" in row], rows)


    def test_left_click_on_figure_figures(self):
        """Orca's "left-click the current item" (KP_Divide) on Figure, flat review's
        current item when the focus is on it, figures and shows the offset."""
        program = self.program
        heard = len(self.reader.said())
        desktop.keys("0", "1", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "5", "Tab")
        program.wait_for_text(self.field("Slave frames"), "5")
        self.wait_for_focus("Figure")
        # Orca caught up with the focus: else a selection event of a field passed on the
        # way, handled late, moves flat review's current item to that field.
        self.reader.wait_to_say(self.reader.button("Figure"), after=heard)
        self.reader.wait_to_catch_up()
        heard = len(self.reader.said())
        desktop.keys("KP_Subtract")
        self.reader.wait_to_say("Entering flat review", after=heard)
        self.reader.wait_to_say("Figure", after=heard)
        heard = len(self.reader.said())
        desktop.keys("KP_Divide")
        self.wait_for_offset(["0", "59", "59", "25"])
        self.reader.wait_to_say("0 hours 59 minutes 59 seconds 25 frames", after=heard)
        said = self.reader.said()[heard:]
        # Orca's word when the click finds nothing where flat review stands (its
        # LOCATION_NOT_FOUND_FULL, the same in Orca 43, 48 and 51).
        self.assertFalse([line for line in said if "Could not find" in line], said)


class CharacterExtentsTest(CalculatorTestCase):
    """getCharacterExtents gives the box each character is drawn in, and
    getOffsetAtPoint the character drawn at a point, at scales 1 and 2."""

    FIELDS = {"Master hours": "12", "Master minutes": "31", "Slave frames": "7"}

    @staticmethod
    def yellow(pixel):
        r, g, b = pixel
        return r > 110 and g > 110 and b < 100

    def check_field(self, name, expected):
        program = self.program
        field = self.field(name)
        program.wait_for_text(field, expected)
        text = field.queryText()
        x, y, width, height = program.box(field)
        pixels = desktop.pixels((x, y, width, height))
        ink = [(x + i % width, y + i // width) for i, pixel in enumerate(pixels)
               if self.yellow(pixel)]
        self.assertTrue(ink, name)
        boxes = []
        for offset in range(text.characterCount):
            extents = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
            box = tuple(round(program.scale * value) for value in extents)
            left, top, w, h = box
            where = f"{name} {expected!r} at {offset}: {box} in {(x, y, width, height)}"
            self.assertTrue(w > 0 and h > 0, where)
            self.assertTrue(x <= left and left + w <= x + width and y <= top
                            and top + h <= y + height, where)
            self.assertTrue(any(left <= px < left + w and top <= py < top + h
                                for px, py in ink), where + " holds nothing drawn")
            centre = extents[0] + extents[2] // 2, extents[1] + extents[3] // 2
            self.assertEqual(text.getOffsetAtPoint(*centre, pyatspi.DESKTOP_COORDS), offset,
                             where)
            boxes.append(box)
        slack = round(program.scale)
        outside = [(px, py) for px, py in ink if not any(
            left - slack <= px < left + w + slack and top - slack <= py < top + h + slack
            for left, top, w, h in boxes)]
        self.assertFalse(outside, f"{name}: drawn outside every character's box {boxes}")
        self.assertEqual(text.getOffsetAtPoint(x - 5, y - 5, pyatspi.DESKTOP_COORDS), -1)

    def test_each_character_where_it_is_drawn(self):
        for scale in ("1", "2"):
            with self.subTest(scale=scale):
                self.start(desktop, env={"QT_SCALE_FACTOR": scale})
                desktop.keys("1", "2", "Tab", "3", "1", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab",
                             "7", "Tab")  # the focus on Figure: no caret or selection drawn
                self.wait_for_focus("Figure")
                for name, expected in self.FIELDS.items():
                    self.check_field(name, expected)
                desktop.end(self.program.process)


if __name__ == "__main__":
    unittest.main(verbosity=2)
