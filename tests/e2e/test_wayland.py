# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: the real tallyframe running natively on a headless Wayland compositor,
its secondary windows opened through AT-SPI as a screen reader's user would."""
import os
import re
import unittest

import pyatspi

from .calculator import EXECUTABLE, module_desktop
from .program import trigger
from .waiting import wait_for
from .wayland import WaylandDesktop

APP_ID = "org.tallyframe.Tallyframe"
TITLES = {"Instructions": "Instructions", "About": "Yeah, Yeah, Yeah..."}

desktop, setUpModule, tearDownModule = module_desktop(WaylandDesktop())

# A request of the program's to one of its toplevels in libwayland's WAYLAND_DEBUG trace:
# "[  1234.567]  -> xdg_toplevel@23.set_title("Tallyframe")" until 1.21, and since with
# the event queue's name in braces and "#" before the object's number.
REQUEST = re.compile(r"(?:\{[^}]*\}\s*)?->\s*(?:\{[^}]*\}\s*)?xdg_toplevel[@#](\d+)"
                     r"\.(set_title|set_app_id|set_parent)\((.*)\)")


def toplevel_requests(trace):
    """Object number -> {request: its argument as printed}, an object as xdg_toplevel@N."""
    toplevels = {}
    for match in REQUEST.finditer(trace):
        argument = re.sub(r"xdg_toplevel#(\d+)", r"xdg_toplevel@\1", match.group(3))
        toplevels.setdefault(match.group(1), {})[match.group(2)] = argument
    return toplevels


class WaylandTest(unittest.TestCase):
    def run_session(self, env=None):
        """Starts the program, opens both secondary windows through their menu entries,
        closes the calculator and returns what the program printed."""
        log = os.path.join(desktop.workdir.name, f"{self.id()}-{len(env or {})}.log")
        program = desktop.launch(EXECUTABLE, env=env, log=log)
        self.addCleanup(desktop.end, program.process)
        program.window("Tallyframe")
        for entry, title in TITLES.items():
            trigger(program, entry)
            program.window(title)
        trigger(program, "Default to 1 Hour")
        wait_for("the hours to read 01",
                 lambda: program.text(program.find(program.app, pyatspi.ROLE_TEXT, "Master hours")) == "01")
        desktop.end(program.process)
        with open(log, encoding="utf-8", errors="replace") as output:
            return output.read()

    def test_runs_without_a_word_on_stderr(self):
        printed = self.run_session()
        # Qt 6.11's bridge says so when the newer accessibility registry asks every
        # application for a call it does not have; the program can do nothing for it.
        printed = re.sub(r'qt\.accessibility\.atspi: AtSpiAdaptor::applicationInterface does not '
                         r'implement "GetApplicationBusAddress" "[^"]*"\n', "", printed)
        self.assertEqual(printed, "")

    def test_app_id_and_secondary_windows_parented(self):
        trace = self.run_session({"WAYLAND_DEBUG": "client"})
        toplevels = toplevel_requests(trace)  # object id -> what the program asked of it
        titled = {request.get("set_title", "").strip('"'): (number, request)
                  for number, request in toplevels.items()}
        self.assertIn("Tallyframe", titled, trace[-2000:])
        calculator, requests = titled["Tallyframe"]
        self.assertEqual(requests.get("set_app_id"), f'"{APP_ID}"')
        # The About window lies over the calculator and is left free of it, so that the
        # calculator can be raised above it; the Instructions window is kept with it.
        parents = {TITLES["Instructions"]: f"xdg_toplevel@{calculator}", TITLES["About"]: None}
        for title, parent in parents.items():
            with self.subTest(window=title):
                self.assertIn(title, titled)
                self.assertEqual(titled[title][1].get("set_parent"), parent)


class TraceTest(unittest.TestCase):
    """The trace is read alike whichever libwayland wrote it."""

    def test_each_format(self):
        for trace in ('[3360146.012]  -> xdg_toplevel@27.set_parent(xdg_toplevel@22)\n'
                      '[3360146.020]  -> xdg_toplevel@27.set_title("About")',
                      '[3360146.012] {Default Queue}  -> xdg_toplevel#27.set_parent(xdg_toplevel#22)\n'
                      '[3360146.020]  -> {Default Queue} xdg_toplevel#27.set_title("About")'):
            with self.subTest(trace=trace):
                self.assertEqual(toplevel_requests(trace), {
                    "27": {"set_parent": "xdg_toplevel@22", "set_title": '"About"'}})


if __name__ == "__main__":
    unittest.main(verbosity=2)
