# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: an idle calculator costs nothing. The caret blinks after each input for
as long as the desktop's X settings say (Gtk/CursorBlinkTimeout, served here by
xsettingsd as a GNOME session serves it), then stays shown, and the program is woken
no more until the next key."""
import glob
import os
import time
import unittest

from Xlib import X

from .calculator import CalculatorTestCase, module_desktop
from .desktop import Desktop
from .waiting import wait_for

BLINK_TIMEOUT = 2  # seconds, well short of the 10 s the program takes without a setting
HALF_PERIOD = 0.5  # seconds the caret is shown or hidden, at Qt's flash time of 1 s
CARET = (255, 255, 255)  # the colour the fields draw their caret in


class SettingsDesktop(Desktop):
    """The test desktop with an X settings manager, as a GTK desktop has."""

    def _start(self):
        super()._start()
        config = os.path.join(self.workdir.name, "xsettingsd.conf")
        with open(config, "w", encoding="utf-8") as settings:
            settings.write(f"Gtk/CursorBlinkTimeout {BLINK_TIMEOUT}\n")
        manager = self._service("xsettingsd", ["xsettingsd", "-c", config])
        selection = self.display().intern_atom("_XSETTINGS_S0")
        wait_for("xsettingsd to manage the X settings", lambda: manager.poll() is not None
                 or self.display().get_selection_owner(selection) != X.NONE)
        if manager.poll() is not None:
            raise AssertionError(f"xsettingsd did not start: {self.report('xsettingsd')}")


desktop, setUpModule, tearDownModule = module_desktop(SettingsDesktop())


def context_switches(pid):
    """How often each thread of pid has been switched out, all added up."""
    total = 0
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        try:
            with open(status, encoding="ascii") as lines:
                total += sum(int(line.split()[1]) for line in lines if "ctxt_switches" in line)
        except FileNotFoundError:  # a thread just ended
            pass
    return total


class IdleTest(CalculatorTestCase):
    def setUp(self):
        self.start(desktop)
        self.hours = self.program.box(self.field("Master hours"))

    def looks(self, seconds):
        """The distinct pictures of Master hours seen on the screen over seconds."""
        seen = []
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            picture = desktop._grab(self.hours)
            if picture not in seen:
                seen.append(picture)
            time.sleep(0.05)
        return seen

    def blinking(self):
        """Whether the field was seen drawn with its caret and without it: the pictures
        seen, when it was, else nothing."""
        seen = self.looks(3 * HALF_PERIOD)
        caret = [picture.count(CARET) for picture in seen]
        return seen if len(seen) > 1 and min(caret) < max(caret) else None

    def steady(self):
        """The one picture of the field seen for three half periods, if it held still."""
        seen = self.looks(3 * HALF_PERIOD)
        return seen[0] if len(seen) == 1 else None

    def test_caret_stops_blinking_and_nothing_wakes_the_program(self):
        desktop.keys("1", "2")  # the caret at the end, nothing selected
        self.program.wait_for_text(self.field("Master hours"), "12")
        typed = time.monotonic()
        hidden = min(wait_for("the caret to blink", self.blinking, timeout=BLINK_TIMEOUT),
                     key=lambda picture: picture.count(CARET))
        # Steady, the caret shown, within the desktop's time and well before the
        # program's own 10 s.
        shown = wait_for("the field to hold still", self.steady, timeout=BLINK_TIMEOUT + 4)
        self.assertLess(time.monotonic() - typed, 9)
        self.assertGreater(shown.count(CARET), hidden.count(CARET), "the caret is not shown")
        pid = self.program.process.pid
        before = context_switches(pid)
        self.assertEqual(self.looks(5), [shown])
        woken = context_switches(pid) - before
        self.assertLessEqual(woken, 2, f"woken {woken} times in 5 s without input")

        desktop.keys("End")  # moves nothing, but is a key
        wait_for("the caret to blink again", self.blinking, timeout=BLINK_TIMEOUT)


if __name__ == "__main__":
    unittest.main(verbosity=2)
