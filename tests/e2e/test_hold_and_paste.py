# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: a Figure hold that loses the mouse, and pastes of text that draws
nothing, on the real X desktop."""
import os
import subprocess
import unittest

from Xlib import X, display

from .calculator import ADDRESS, ProgramTestCase, module_desktop
from .desktop import Desktop
from .selections import own_selection
from .waiting import wait_for

desktop, setUpModule, tearDownModule = module_desktop(Desktop())


class ProgramTest(ProgramTestCase):
    def empty_master_frames(self):
        """Selects Master frames by a double click and deletes its text."""
        x, y = self.program.centre(self.field("Master frames"))
        desktop.xdotool("mousemove", "--sync", x, y, "click", "--repeat", "2", "1")
        desktop.keys("Delete")
        wait_for("Master frames to be empty", lambda: self.texts(ADDRESS)[3] == "")

    def set_master_frames(self, digits):
        self.empty_master_frames()
        desktop.type(digits)
        wait_for(f"Master frames to read {digits}", lambda: self.texts(ADDRESS)[3] == digits)


class HoldTest(ProgramTest):
    """A hold of any button on Figure that something takes the mouse from ends at once
    as if let go, and every button works again straight after."""

    def hold(self, button):
        desktop.keys("Tab", "Tab", "Tab", "0", "5")  # Master frames "05"
        wait_for("Master frames to read 05", lambda: self.texts(ADDRESS)[3] == "05")
        # A test that fails during its hold must not leave the button down for the next.
        self.addCleanup(desktop.xdotool, "mouseup", button)
        self.program.press(self.button("Figure"), button)
        wait_for("the caption to turn red", lambda: self.caption_is_red())

    def every_button_works_again(self):
        for frames, button in (("07", 3), ("09", 2), ("11", 1)):
            self.set_master_frames(frames)
            self.program.click(self.button("Figure"), button)
            self.wait_for_offset(["0", "0", "0", str(int(frames))])

    def popup_during_hold(self, button, open_popup):
        self.hold(button)
        open_popup()
        # Shown before the button comes up, once the menu has taken the mouse.
        self.wait_for_offset(["0", "0", "0", "5"])
        desktop.xdotool("mouseup", button)
        desktop.keys("Escape")
        self.wait_for_offset(["0", "0", "0", "5"])
        self.every_button_works_again()

    def options_menu(self):
        desktop.keys("alt+o")

    def context_menu(self):
        desktop.keys("shift+Tab", "Menu")  # back to an address field, its context menu

    def test_another_window_takes_the_activation(self):
        self.hold(3)
        other = subprocess.Popen(["xmessage", "-title", "Another client", "another client"],
                                 env=desktop.env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        try:
            window = wait_for("the other window", lambda: desktop.window_ids("Another client"))[0]
            desktop.xdotool("windowactivate", "--sync", window)
            self.wait_for_offset(["0", "0", "0", "5"])  # before the button comes up
        finally:
            other.kill()
            other.wait()
        desktop.xdotool("mouseup", 3)
        self.program.activate("Tallyframe")
        self.every_button_works_again()

    def test_another_client_grabs_the_keyboard(self):
        self.hold(2)
        other = display.Display(desktop.env["DISPLAY"])
        try:
            status = other.screen().root.grab_keyboard(False, X.GrabModeAsync, X.GrabModeAsync,
                                                       X.CurrentTime)
            self.assertEqual(status, X.GrabSuccess)
            other.sync()
            self.wait_for_offset(["0", "0", "0", "5"])  # before the button comes up
        finally:
            other.ungrab_keyboard(X.CurrentTime)
            other.close()
        desktop.xdotool("mouseup", 2)
        self.program.activate("Tallyframe")
        self.every_button_works_again()


# Pasted text, what Master frames then shows, and what Figure counts for it.
PASTES = [
    ("\u200f1".encode(), "1", 1),           # right-to-left mark
    ("\u202e7".encode(), "7", 7),           # right-to-left override
    (b"\x001", "1", 1),                     # NUL
    (b"2\t", "2", 2),                       # tab
    ("5\U0001F600".encode(), "5", 5),       # the limit would split the emoji
    ("\u200f\u202e12".encode(), "12", 12),  # dropped before the limit
    (b"7x", "7x", 0),                       # kept, and reads as no number
]


class PasteTest(ProgramTest):
    """Whatever the route, a paste drops what draws nothing before the two-character
    limit, and the field counts what it shows."""

    def paste_each(self, selection, paste):
        for data, shown, counted in PASTES:
            with self.subTest(pasted=data):
                self.empty_master_frames()  # before the selection is owned: a double
                own_selection(desktop, selection, data)  # click makes its own
                paste()
                wait_for(f"the paste of {data!r}", lambda: self.texts(ADDRESS)[3] != "")
                self.assertEqual(self.texts(ADDRESS)[3], shown)
                self.program.click(self.button("Figure"), 3)
                self.wait_for_offset(["0", "0", "0", str(counted)])

    def test_shift_insert(self):
        self.paste_each("clipboard", lambda: desktop.keys("shift+Insert"))

    def test_paste_key(self):
        self.paste_each("clipboard", lambda: desktop.keys("F18"))  # Paste on X11 keyboards

    def test_context_menu_paste(self):
        def paste():
            self.open_context_menu()
            desktop.keys("p")
        self.paste_each("clipboard", paste)

    def test_middle_button_pastes_the_selection(self):
        def paste():
            x, y = self.program.centre(self.field("Master frames"))
            desktop.xdotool("mousemove", "--sync", x, y, "click", "2")
        self.paste_each("primary", paste)

    @unittest.skipIf("ASAN_OPTIONS" in os.environ, "the address sanitizer keeps freed memory")
    def test_large_pastes_give_their_memory_back(self):
        """A paste of 10 MiB of digits takes some 30 MiB for a moment; after three of them
        the program is back near where it started."""
        idle = resident_bytes(self.program.process.pid)
        own_selection(desktop, "clipboard", b"1234567890" * (1 << 20))
        for _ in range(3):
            self.empty_master_frames()
            desktop.keys("shift+Insert")
            wait_for("the paste", lambda: self.texts(ADDRESS)[3] == "12")
        wait_for("the memory to be given back", lambda: resident_bytes(
            self.program.process.pid) < idle + (16 << 20))


def resident_bytes(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) * 1024 for line in status if line.startswith("VmRSS:"))


# A popup opened during a hold of each button: one test a row, each on a fresh program.
for _popup in ("options_menu", "context_menu"):
    for _button, _side in ((1, "left"), (2, "middle"), (3, "right")):
        setattr(HoldTest, f"test_{_popup}_during_{_side}_hold",
                lambda self, button=_button, popup=_popup:
                    self.popup_during_hold(button, getattr(self, popup)))


if __name__ == "__main__":
    unittest.main(verbosity=2)
