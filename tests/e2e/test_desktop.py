# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: Tallyframe at home on an X desktop. Its look under the desktop's
palettes, what a screen reader hears of its windows and of the offset's state, and
how the window manager ties its windows to each other and to the launcher."""
import configparser
import os
import unittest

import pyatspi

from .calculator import PALETTES, RED, CalculatorTestCase, module_desktop
from .desktop import Desktop
from .pixels import readability, text_and_ground
from .program import drawn
from .waiting import wait_for

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DESKTOP_ENTRY = os.path.join(SOURCE, "resources", "desktop", "org.tallyframe.Tallyframe.desktop")
INSTRUCTIONS, ABOUT = "Instructions", "Yeah, Yeah, Yeah..."

AA = 4.5  # WCAG AA for text
# Red (#FF0000) is the colour the windows fix for the figured OFFSET caption and the
# About window's credit and circled C, whatever the palette.
FIXED_RED = {("figured", "OFFSET"), (ABOUT, "Copyright"), (ABOUT, "2026 The Tallyframe authors")}

desktop, setUpModule, tearDownModule = module_desktop(Desktop())


class DesktopTest(CalculatorTestCase):
    def launch(self, palette="none"):
        return self.start(desktop, PALETTES[palette])

    def open(self, entry, title):
        self.program.choose(entry)
        return self.program.window(title)

    # -- the look --------------------------------------------------------------------

    def texts_of(self, window):
        """Every label and push button that shows text, by name."""
        return pyatspi.findAllDescendants(
            window, lambda o: o.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON) and o.name
            and o.getState().contains(pyatspi.STATE_SHOWING) and drawn(o))

    def measure(self, window_title, accessibles, beside=None):
        """(window, name) -> (text colour, colours behind it) as drawn on the screen. A
        button is taken inside its outline and focus frame; a label beside a picture
        (beside, a box) only where it does not overlap it."""
        measured = {}
        for accessible in accessibles:
            x, y, w, h = self.program.box(accessible)
            if accessible.getRole() == pyatspi.ROLE_PUSH_BUTTON:  # inside its focus frame too
                x, y, w, h = x + 6, y + 6, w - 12, h - 12
            if beside and x < beside[0] + beside[2] <= x + w:
                w -= beside[0] + beside[2] - x
                x = beside[0] + beside[2]
            pixels = desktop.pixels((x, y, w, h))
            measured[(window_title, " ".join(accessible.name.split()))] = text_and_ground(pixels, w)
        return measured

    def look(self, palette):
        """The colours of every text of the three windows, the menu bar's title and the
        menu's entries, and of the OFFSET caption once figured, under one palette."""
        program = self.launch(palette)
        desktop.xdotool("mousemove", "--sync", 0, 0)  # hovering lightens a button
        options = program.find(self.calculator, pyatspi.ROLE_MENU_ITEM, "Options")
        colours = self.measure("menu bar", [options])
        colours.update(self.measure("Tallyframe", self.texts_of(self.calculator)))
        desktop.keys("alt+o")
        wait_for("the Options menu", lambda: options[0].getState().contains(pyatspi.STATE_SHOWING))
        entries = [program.find(options[0], pyatspi.ROLE_MENU_ITEM, name)
                   for name in ("Instructions", "Default to 1 Hour", "About")]
        colours.update(self.measure("menu", entries))
        desktop.keys("Escape", "Escape")
        figure = self.button("Figure")
        caption = program.find(self.calculator, pyatspi.ROLE_LABEL, "OFFSET")
        program.press(figure)
        try:
            wait_for("the caption to turn red", self.caption_is_red)
            held = self.measure("Tallyframe", [figure, caption])
        finally:
            program.release()
        colours[("held", "Figure")] = held[("Tallyframe", "Figure")]
        colours[("figured", "OFFSET")] = held[("Tallyframe", "OFFSET")]
        desktop.xdotool("mousemove", "--sync", 0, 0)
        for entry, title in (("Instructions", INSTRUCTIONS), ("About", ABOUT)):
            window = self.open(entry, title)
            program.activate(title)
            pictures = pyatspi.findAllDescendants(window, lambda o: o.getRole() == pyatspi.ROLE_IMAGE)
            beside = program.box(pictures[0]) if pictures else None
            colours.update(self.measure(title, self.texts_of(window), beside))
        desktop.end(program.process)
        return colours

    def test_every_text_readable_and_alike_under_each_palette(self):
        looks = {palette: self.look(palette) for palette in PALETTES}
        for palette, colours in looks.items():
            for (where, name), (text, grounds) in colours.items():
                red = (where, name) in FIXED_RED
                with self.subTest(palette=palette, where=where, text=name):
                    if red:
                        self.assertEqual(text, RED)
                    self.assertGreaterEqual(readability(text, grounds), AA, f"{text} on {grounds}")
        self.assertIn(("menu bar", "Options"), looks["none"])
        self.assertIn(("menu", "Default to 1 Hour"), looks["none"])
        for palette in ("Adwaita", "Adwaita:dark"):
            with self.subTest(palette=palette):
                self.assertEqual(looks[palette], looks["none"])

    # -- screen readers --------------------------------------------------------------

    def test_secondary_windows_are_windows(self):
        self.launch()
        for entry, title in (("Instructions", INSTRUCTIONS), ("About", ABOUT)):
            window = self.open(entry, title)
            self.assertIn(window.getRole(), (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG), title)
            self.assertEqual(window.name, title)

    def test_caption_says_whether_figured(self):
        program = self.launch()
        caption = program.find(self.calculator, pyatspi.ROLE_LABEL, "OFFSET")
        self.assertEqual(caption.description, "not figured")
        figure = program.find(self.calculator, pyatspi.ROLE_PUSH_BUTTON, "Figure")
        program.press(figure)
        try:
            wait_for("the caption to read figured", lambda: caption.description == "figured")
        finally:
            program.release()
        frames = program.find(self.calculator, pyatspi.ROLE_TEXT, "Offset frames")
        program.wait_for_text(frames, "0")
        self.assertEqual(caption.description, "figured")
        program.click(program.find(self.calculator, pyatspi.ROLE_PUSH_BUTTON, "Reset"))
        wait_for("the caption to read not figured", lambda: caption.description == "not figured")

    def test_warning_box_is_an_alert(self):
        program = self.launch()
        desktop.keys("Tab", "7", "5")
        box = wait_for("the warning box", lambda: next(
            (w for w in program.windows("Tallyframe") if w.getRole() != pyatspi.ROLE_FRAME), None))
        self.assertEqual(box.getRole(), pyatspi.ROLE_ALERT)
        desktop.keys("Return")

    def test_one_application_on_the_bus_with_a_gtk_theme(self):
        program = self.launch("Adwaita")
        pid = program.process.pid
        apps = [app for app in pyatspi.Registry.getDesktop(0)
                if app is not None and app.get_process_id() == pid]
        self.assertEqual(len(apps), 1, [app.name for app in apps])

    # -- the window manager and the launcher -------------------------------------------

    def test_wm_class_is_the_launchers(self):
        self.launch()
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(DESKTOP_ENTRY)
        startup_class = entry["Desktop Entry"].get("StartupWMClass")
        self.assertTrue(startup_class, "the desktop entry names no StartupWMClass")
        window = desktop.window_ids("Tallyframe")[0]
        value = desktop.window_property(window, "WM_CLASS").split("=", 1)[1]
        instance, klass = [part.strip().strip('"') for part in value.split(",")]
        self.assertEqual(klass, startup_class)

    def test_instructions_transient_for_calculator(self):
        self.launch()
        calculator = desktop.window_ids("Tallyframe")[0]
        self.open("Instructions", INSTRUCTIONS)
        window = desktop.window_ids(INSTRUCTIONS)[0]
        transient = desktop.window_property(window, "WM_TRANSIENT_FOR")
        self.assertIn(f"# {hex(calculator)}", transient)

    def test_calculator_comes_above_the_about_window(self):
        """The About window opens over Figure; taking up the calculator again brings
        it to the front, and Figure answers."""
        program = self.launch()
        self.open("About", ABOUT)
        program.activate("Tallyframe")
        caption = program.find(self.calculator, pyatspi.ROLE_LABEL, "OFFSET")
        program.click(program.find(self.calculator, pyatspi.ROLE_PUSH_BUTTON, "Figure"))
        wait_for("Figure to answer", lambda: caption.description == "figured")
        self.assertEqual(len(program.windows(ABOUT)), 1)

    def test_instructions_shows_the_programs_icon(self):
        self.launch()
        self.open("Instructions", INSTRUCTIONS)
        icon = desktop.window_property(desktop.window_ids(INSTRUCTIONS)[0], "_NET_WM_ICON")
        calculator = desktop.window_property(desktop.window_ids("Tallyframe")[0], "_NET_WM_ICON")
        self.assertIn("Icon (16 x 16)", calculator)
        self.assertEqual(icon.split("=", 1)[-1], calculator.split("=", 1)[-1])


if __name__ == "__main__":
    unittest.main(verbosity=2)
