# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: the focus as drawn on an X desktop, under each desktop palette and at
Qt scales 1 and 2. Every control that takes the focus shows it by an indicator of
3 : 1 or more against what those pixels show without the focus and against the
colours beside it."""
import collections
import os
import re
import subprocess
import sys
import unittest

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (  # noqa: E402
    CalculatorTestCase, Desktop, contrast, wait_for)
from test_desktop import PALETTES  # noqa: E402

FOCUS = 3.0  # WCAG 2.2 for focus indicators and other graphics
TAB_ORDER = ["Master minutes", "Master seconds", "Master frames", "Slave hours",
             "Slave minutes", "Slave seconds", "Slave frames", "Figure", "Reset", "Quit",
             "Master hours"]

desktop = None


def setUpModule():
    global desktop
    desktop = Desktop(1600, 1200).__enter__()  # room for the windows at scale 2


def tearDownModule():
    desktop.close()


def screen():
    """The whole screen: (width, pixels as a flat list of (r, g, b))."""
    path = desktop.screenshot()
    with open(path, "rb") as image:
        data = image.read()
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width = int(header.group(1))
    body = data[header.end():]
    return width, [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]


def indicator(width, focused, unfocused, box):
    """The focus indicator that focused shows and unfocused does not, inside box:
    its colour (the commonest of the changed pixels), its pixels, the least contrast
    of that colour with what those pixels show unfocused and with the colours beside
    it (each on a tenth of its border or more)."""
    x0, y0, w, h = box
    inside = [y * width + x for y in range(y0, y0 + h) for x in range(x0, x0 + w)]
    changed = [i for i in inside if focused[i] != unfocused[i]]
    if not changed:
        return None, 0, 0.0
    colour = collections.Counter(focused[i] for i in changed).most_common(1)[0][0]
    ring = {i for i in changed if focused[i] == colour}
    beside = collections.Counter()
    for i in ring:
        for j in (i - 1, i + 1, i - width, i + width):
            if j not in ring and abs(contrast(focused[j], colour) - 1) > 0.05:
                beside[focused[j]] += 1
    grounds = [c for c, n in beside.items() if n * 10 >= sum(beside.values())]
    least = min([contrast(colour, unfocused[i]) for i in ring] +
                [contrast(colour, c) for c in grounds])
    return colour, len(ring), least


class FocusTest(CalculatorTestCase):
    def check(self, what, before, after, box, scale):
        """The indicator of what, focused in before and not in after, inside box (a
        few pixels more than the control's own box)."""
        x, y, w, h = (scale * value for value in box)  # AT-SPI gives Qt's scaled pixels
        margin = 3 * scale
        box = (max(0, x - margin), max(0, y - margin), w + 2 * margin, h + 2 * margin)
        colour, size, least = indicator(self.width, before, after, box)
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

    def visit(self, scale):
        """Tabs once round the calculator, then into an offset field and to each
        secondary window's button, checking each indicator."""
        program = self.program
        program.activate("Tallyframe")
        wait_for("Master hours to have the focus", lambda: program.focused().name == "Master hours")
        self.width, shown = screen()
        previous = program.focused()
        for name in TAB_ORDER:
            desktop.keys("Tab")
            wait_for(f"{name} to have the focus", lambda: program.focused().name == name)
            _, now = screen()
            self.check(previous.name, shown, now, program.box(previous), scale)
            previous, shown = program.focused(), now
        offset = self.field("Offset hours")
        x, y = program.centre(offset)
        desktop.xdotool("mousemove", "--sync", x * scale, y * scale, "click", 1)
        wait_for("Offset hours to have the focus", lambda: program.focused().name == "Offset hours")
        _, clicked = screen()
        self.check(previous.name, shown, clicked, program.box(previous), scale)
        desktop.keys("Tab")
        wait_for("the focus out of Offset hours", lambda: program.focused().name != "Offset hours")
        _, left = screen()
        self.check("Offset hours", clicked, left, program.box(offset), scale)
        for entry, title in (("Instructions", "Instructions"), ("About", "Yeah, Yeah, Yeah...")):
            program.choose(entry)
            program.activate(title)
            button = wait_for(f"the button of {title} to have the focus",
                              lambda: program.focused().getRoleName() == "push button"
                              and program.focused())
            box = program.box(button)
            _, open_ = screen()
            self.activate_another_client()
            wait_for(f"{title} inactive", lambda: not button.getState().contains(
                pyatspi.STATE_FOCUSED))
            _, away = screen()
            self.check(f"the button of {title}", open_, away, box, scale)

    def test_focus_indicators_under_each_palette_and_scale(self):
        for palette, env in PALETTES.items():
            for scale in (1, 2):
                with self.subTest(palette=palette, scale=scale):
                    self.start(desktop, {**env, "QT_SCALE_FACTOR": str(scale)})
                    desktop.xdotool("mousemove", "--sync", 0, 0)
                    try:
                        self.visit(scale)
                    finally:
                        desktop.end(self.program.process)


if __name__ == "__main__":
    unittest.main(verbosity=2)
