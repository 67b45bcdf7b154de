# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: the real tallyframe on a real X desktop, driven and read as a user
and a screen reader would."""
import subprocess
import unittest

import pyatspi

from .calculator import ADDRESS, OFFSET, ProgramTestCase, module_desktop
from .desktop import Desktop
from .waiting import wait_for

desktop, setUpModule, tearDownModule = module_desktop(Desktop())


class CalculatorTest(ProgramTestCase):
    # -- cases -----------------------------------------------------------------------

    def test_keyboard_session_with_left_and_right_button(self):
        self.assertEqual(self.caption_colour(), "yellow")
        self.type_addresses(["01", "00", "00", "00"], ["00", "59", "59", "29"])
        wait_for("the slave frames to read 29", lambda: self.texts(ADDRESS)[7] == "29")
        self.assertEqual(self.texts(ADDRESS), ["01", "00", "00", "00", "00", "59", "59", "29"])
        self.figure(1)
        self.wait_for_offset(["0", "0", "0", "1"])

        self.program.click(self.button("Reset"))
        self.wait_for_offset(["00", "00", "00", "00"])
        self.assertEqual(self.caption_colour(), "yellow")
        self.program.activate("Tallyframe")
        desktop.keys("Tab", "Tab")  # from Reset to Quit, then round to MasterHours
        self.type_addresses(["12", "34", "56", "07"], ["02", "03", "04", "05"])
        self.figure(3)
        self.wait_for_offset(["10", "31", "52", "2"])

    def test_caption_red_while_held_and_after(self):
        self.type_addresses(["00", "00", "00", "05"], ["00", "00", "00", "00"])
        figure = self.button("Figure")
        self.program.press(figure)
        try:
            wait_for("the caption to turn red", lambda: self.caption_colour() == "red")
            self.assertEqual(self.texts(OFFSET), ["00", "00", "00", "00"])  # not yet shown
        finally:
            self.program.release()
        self.wait_for_offset(["0", "0", "0", "5"])
        self.assertEqual(self.caption_colour(), "red")

    def test_release_away_from_figure_still_shows(self):
        self.type_addresses(["00", "00", "02", "00"], ["00", "00", "00", "00"])
        self.program.press(self.button("Figure"), 3)
        x, y = self.program.centre(self.field("Master hours"))
        desktop.xdotool("mousemove", "--sync", x, y, "mouseup", 3)
        self.wait_for_offset(["0", "0", "2", "0"])

    def test_range_warning(self):
        desktop.keys("Tab", "7", "5")
        # The warning box shares the calculator's caption.
        wait_for("the warning box", lambda: len(self.program.windows("Tallyframe")) == 2)
        box = next(w for w in self.program.windows("Tallyframe")
                   if w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT))
        self.program.find(box, pyatspi.ROLE_LABEL, "Enter a number from 0-59")
        buttons = [b.name for b in pyatspi.findAllDescendants(
            box, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON)]
        self.assertEqual(buttons, ["OK"])
        self.wait_for_keyboard(box)
        desktop.keys("Return")
        wait_for("the warning box to close", lambda: len(self.program.windows("Tallyframe")) == 1)
        self.assertEqual(self.texts(ADDRESS)[1], "75")
        self.figure()
        self.wait_for_offset(["1", "15", "0", "0"])

    def test_only_digits_are_typed(self):
        desktop.type("a-. 5x7")
        desktop.keys("BackSpace", "Escape", "Return", "ctrl+a", "ctrl+z")
        desktop.keys("Tab", "3")  # seen in Master minutes once the keys before are handled
        wait_for("Master minutes to read 3", lambda: self.texts(ADDRESS)[1] == "3")
        self.assertEqual(self.texts(ADDRESS)[0], "57")
        self.assertEqual(len(self.program.windows("Tallyframe")), 1)

    def test_middle_button_pastes_the_selection(self):
        desktop.keys("1", "2", "Tab", "Delete")  # MasterHours 12, MasterMinutes emptied
        x, y = self.program.centre(self.field("Master hours"))
        desktop.xdotool("mousemove", "--sync", x, y, "click", "--repeat", "2", "1")  # select "12"
        x, y = self.program.centre(self.field("Master minutes"))
        desktop.xdotool("mousemove", "--sync", x, y, "click", "2")
        wait_for("the selection to be pasted", lambda: self.texts(ADDRESS)[1] == "12")
        desktop.xdotool("click", "2")  # a full field takes nothing more
        self.figure()  # counts the fields once the click before is handled
        self.wait_for_offset(["12", "12", "0", "0"])
        self.assertEqual(self.texts(ADDRESS)[:2], ["12", "12"])

    def test_menu_default_to_one_hour_and_reset(self):
        self.program.choose("Default to 1 Hour")
        wait_for("both hours to read 01", lambda: self.texts(ADDRESS)[0::4] == ["01", "01"])
        self.assertEqual(self.caption_colour(), "yellow")
        self.figure()
        self.wait_for_offset(["0", "0", "0", "0"])
        self.assertEqual(self.caption_colour(), "red")
        self.program.click(self.button("Reset"))
        wait_for("every field to read 00", lambda: self.texts(ADDRESS + OFFSET) == ["00"] * 12)
        self.assertEqual(self.caption_colour(), "yellow")

    def test_secondary_windows_are_single(self):
        for entry, title in (("Instructions", "Instructions"), ("About", "Yeah, Yeah, Yeah...")):
            self.program.choose(entry)
            self.program.window(title)
            self.program.choose(entry)
            # Seen once the entry before is handled, and the window manager has mapped
            # whatever the program asked it to before it activates the calculator.
            self.program.choose("Default to 1 Hour")
            wait_for("both hours to read 01", lambda: self.texts(ADDRESS)[0::4] == ["01", "01"])
            self.program.activate("Tallyframe")
            self.program.click(self.button("Reset"))
            wait_for("the hours to be reset", lambda: self.texts(ADDRESS)[0::4] == ["00", "00"])
            self.assertEqual(len(self.program.windows(title)), 1, title)
            self.assertEqual(len(desktop.window_ids(title)), 1, title)

    def test_quit_ends_with_both_windows_open(self):
        self.program.choose("Instructions")
        self.program.window("Instructions")
        self.program.choose("About")
        self.program.window("Yeah, Yeah, Yeah...")
        self.program.activate("Tallyframe")
        self.program.click(self.button("Quit"))
        self.assertEqual(self.program.wait_until_ended(), 0)

    def test_closing_calculator_waits_for_about(self):
        self.program.choose("About")
        about = self.program.window("Yeah, Yeah, Yeah...")
        self.program.activate("Tallyframe")
        desktop.keys("alt+F4")  # openbox closes the active window
        wait_for("the calculator to close", lambda: not desktop.window_ids("Tallyframe"))
        # The About window still takes the activation afterwards, and hears of it.
        self.program.activate("Yeah, Yeah, Yeah...")
        wait_for("the About window to be active",
                 lambda: about.getState().contains(pyatspi.STATE_ACTIVE))
        self.assertTrue(self.program.running(), "the program ended with the About window open")
        self.program.click(self.button("What a handsome kid!", about))
        self.assertEqual(self.program.wait_until_ended(), 0)

    def test_tool_windows_stay_out_of_task_bar(self):
        self.program.choose("Instructions")
        self.program.window("Instructions")
        self.program.choose("About")
        self.program.window("Yeah, Yeah, Yeah...")
        for title in ("Instructions", "Yeah, Yeah, Yeah..."):
            window_id = desktop.window_ids(title)[0]
            self.assertIn("_NET_WM_WINDOW_TYPE_UTILITY", desktop.window_property(window_id, "_NET_WM_WINDOW_TYPE"))
            self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", desktop.window_property(window_id, "_NET_WM_STATE"))
        calculator = desktop.window_ids("Tallyframe")[0]

        def icon_sizes():
            raw = subprocess.run(["xprop", "-id", str(calculator), "-f", "_NET_WM_ICON", "32c",
                                  "_NET_WM_ICON"], env=desktop.env, capture_output=True, text=True,
                                 check=True).stdout
            if "=" not in raw:  # given once the window is shown
                return None
            values = [int(v) for v in raw.split("=", 1)[1].replace(",", " ").split()]
            sizes = []
            while values:
                width, height = values[0], values[1]
                sizes.append((width, height))
                values = values[2 + width * height:]
            return sizes

        # The sizes title bars, task switchers and 2x screens use, and no larger ones,
        # which only launchers show and take from the installed theme icons.
        sizes = wait_for("the window icon", icon_sizes)
        self.assertEqual(sorted(sizes), [(size, size) for size in (16, 24, 32, 48, 64)])

if __name__ == "__main__":
    unittest.main(verbosity=2)
