# SPDX-License-Identifier: GPL-3.0-or-later

"""Renders the calculator, Instructions and About windows to PNG files.

usage (from tests/): python3 -m e2e.screenshot TALLYFRAME OUTPUT_DIR
"""
import os
import subprocess
import sys

import pyatspi

from .desktop import Desktop


def grab(desktop, window_id, path):
    # -frame takes the window manager's title bar and border along.
    subprocess.run(["import", "-frame", "-window", str(window_id), path], env=desktop.env,
                   check=True)


def main(executable, output):
    os.makedirs(output, exist_ok=True)
    with Desktop() as desktop:
        program = desktop.launch(executable)
        program.window("Tallyframe")
        calculator = program.activate("Tallyframe")
        desktop.keys("0", "1", "Tab", "3", "0", "Tab", "1", "5", "Tab", "1", "2", "Tab",
                     "0", "0", "Tab", "5", "8", "Tab", "4", "0", "Tab", "2", "0")
        program.click(program.find(program.window("Tallyframe"), pyatspi.ROLE_PUSH_BUTTON, "Figure"))
        program.wait_for_text(program.find(program.app, pyatspi.ROLE_TEXT, "Offset frames"), "22")
        grab(desktop, calculator, os.path.join(output, "calculator.png"))
        for entry, title, name in (("Instructions", "Instructions", "instructions.png"),
                                   ("About", "Yeah, Yeah, Yeah...", "about.png")):
            program.choose(entry)
            program.window(title)
            grab(desktop, program.activate(title), os.path.join(output, name))
            print(os.path.join(output, name))
        print(os.path.join(output, "calculator.png"))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
