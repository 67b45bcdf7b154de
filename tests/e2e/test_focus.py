# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: the focus as drawn on an X desktop, under each desktop palette and at
Qt scales 1 and 2. Every control that takes the focus shows it by an indicator of
3 : 1 or more against what those pixels show without the focus and against the
colours beside it."""
import collections
import subprocess
import unittest

import pyatspi

from .calculator import PALETTES, CalculatorTestCase, module_desktop
from .desktop import Desktop
from .pixels import contrast
from .waiting import wait_for

FOCUS = 3.0  # WCAG 2.2 for focus indicators and other graphics
TAB_ORDER = ["Master minutes", "Master seconds", "Master frames", "Slave hours",
             "Slave minutes", "Slave seconds", "Slave frames", "Figure", "Reset", "Quit",
             "Master hours"]

# Room for the windows at scale 2.
desktop, setUpModule, tearDownModule = module_desktop(Desktop(1600, 1200))


def grab(program, title):
    """The program's window of that title as the screen shows it: (its box, its pixels)."""
    box = program.box(program.window(title))
    return box, desktop.pixels(box)


def indicator(window, focused, unfocused, box):
    """The focus indicator that focused shows and unfocused does not (the pixels of
    window, a box of the screen), inside box as far as it lies in the window: its
    colour (the commonest of the changed pixels), its pixels, the least contrast of
    that colour with what those pixels show unfocused and with the colours beside it
    (each on a tenth of its border or more)."""
    left, top, width, height = window
    x0, y0, w, h = box
    inside = [(y - top) * width + x - left
              for y in range(max(y0, top), min(y0 + h, top + height))
              for x in range(max(x0, left), min(x0 + w, left + width))]
    changed = [i for i in inside if focused[i] != unfocused[i]]
    if not changed:
        return None, 0, 0.0
    colour = collections.Counter(focused[i] for i in changed).most_common(1)[0][0]
    ring = {i for i in changed if focused[i] == colour}
    beside = collections.Counter()
    for i in ring:
        for j in (i - 1, i + 1, i - width, i + width):
            if 0 <= j < len(focused) and j not in ring and abs(contrast(focused[j], colour) - 1) > 0.05:
                beside[focused[j]] += 1
    grounds = [c for c, n in beside.items() if n * 10 >= sum(beside.values())]
    least = min([contrast(colour, unfocused[i]) for i in ring] +
                [contrast(colour, c) for c in grounds])
    return colour, len(ring), least


class FocusTest(CalculatorTestCase):
    def check(self, what, before, after, box):
        """The indicator of what, focused in before and not in after (grabs of the
        same window), inside box (a few pixels more than the control's own box)."""
        (window, focused), (same, unfocused) = before, after
        self.assertEqual(window, same, f"{what}: the window moved")
        scale = self.program.scale
        x, y, w, h = box
        margin = round(3 * scale)
        box = (x - margin, y - margin, w + 2 * margin, h + 2 * margin)
        colour, size, least = indicator(window, focused, unfocused, box)
        self.assertIsNotNone(colour, f"{what} shows no focus")
        # A frame around the control, not a stray pixel: the smallest control's edge.
        self.assertGreaterEqual(size, 60 * scale, f"{what}: {size} pixels of {colour}")
        self.assertGreaterEqual(least, FOCUS, f"{what}: {colour} at {least:.2f} : 1")

    def activate_another_client(self):
        """Takes the activation away from the program to a small window of another
        client in the screen's corner, clear of the program's windows."""
        other = subprocess.Popen(["xmessage", "-title", "Another client", "-geometry", "-0-0",
                                  "another client"], env=desktop.env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 start_new_session=True)
        self.addCleanup(desktop.end, other)
        desktop.processes.append(other)
        window = wait_for("the other window", lambda: desktop.window_ids("Another client"))[0]
        desktop.xdotool("windowactivate", "--sync", window)

    def visit(self):
        """Tabs once round the calculator, then into an offset field and to each
        secondary window's button, checking each indicator."""
        program = self.program
        program.activate("Tallyframe")
        wait_for("Master hours to have the focus", lambda: program.focused().name == "Master hours")
        shown = grab(program, "Tallyframe")
        previous = program.focused()
        for name in TAB_ORDER:
            desktop.keys("Tab")
            wait_for(f"{name} to have the focus", lambda: program.focused().name == name)
            now = grab(program, "Tallyframe")
            self.check(previous.name, shown, now, program.box(previous))
            previous, shown = program.focused(), now
        offset = self.field("Offset hours")
        program.click(offset)
        wait_for("Offset hours to have the focus", lambda: program.focused().name == "Offset hours")
        clicked = grab(program, "Tallyframe")
        self.check(previous.name, shown, clicked, program.box(previous))
        desktop.keys("Tab")
        wait_for("the focus out of Offset hours", lambda: program.focused().name != "Offset hours")
        left = grab(program, "Tallyframe")
        self.check("Offset hours", clicked, left, program.box(offset))
        for entry, title in (("Instructions", "Instructions"), ("About", "Yeah, Yeah, Yeah...")):
            program.choose(entry)
            program.activate(title)
            button = wait_for(f"the button of {title} to have the focus",
                              lambda: program.focused().getRole() == pyatspi.ROLE_PUSH_BUTTON
                              and program.focused())
            box = program.box(button)
            open_ = grab(program, title)
            self.activate_another_client()
            wait_for(f"{title} inactive", lambda: not button.getState().contains(
                pyatspi.STATE_FOCUSED))
            away = grab(program, title)
            self.check(f"the button of {title}", open_, away, box)

    def test_focus_indicators_under_each_palette_and_scale(self):
        for palette, env in PALETTES.items():
            for scale in (1, 2):
                with self.subTest(palette=palette, scale=scale):
                    self.start(desktop, {**env, "QT_SCALE_FACTOR": str(scale)})
                    desktop.xdotool("mousemove", "--sync", 0, 0)
                    try:
                        self.visit()
                    finally:
                        desktop.end(self.program.process)


if __name__ == "__main__":
    unittest.main(verbosity=2)
