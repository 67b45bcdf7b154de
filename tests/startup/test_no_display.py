# SPDX-License-Identifier: GPL-3.0-or-later

"""tallyframe started where no display can be opened: one line on standard error and
status 1, whatever the platform plugin, and nothing of what the plugin or the display
libraries print on their way. (A platform plugin that Qt lacks is no missing display:
the command line's test has it.)"""
import os
import subprocess
import unittest

EXECUTABLE = os.environ.get("TALLYFRAME", "tallyframe")

# (what is tried, the environment it is started in)
CASES = [
    ("X11, DISPLAY pointing nowhere", {"DISPLAY": ":9999"}),
    ("X11, no DISPLAY at all", {}),
    ("X11 asked for, no DISPLAY", {"QT_QPA_PLATFORM": "xcb"}),
    ("Wayland without a compositor", {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "nowhere"}),
    ("Wayland, no runtime folder", {"QT_QPA_PLATFORM": "wayland", "XDG_RUNTIME_DIR": ""}),
    ("Wayland with EGL, no compositor", {"QT_QPA_PLATFORM": "wayland-egl",
                                         "WAYLAND_DISPLAY": "nowhere"}),
    ("a frame buffer that is not there", {"QT_QPA_PLATFORM": "linuxfb:fb=/dev/nowhere"}),
]


class NoDisplayTest(unittest.TestCase):
    def test_one_line_and_status_1(self):
        for name, extra in CASES:
            with self.subTest(name):
                env = {key: value for key, value in os.environ.items()
                       if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE",
                                      "LC_ALL", "LC_MESSAGES", "LANG")}
                env["LC_ALL"] = "C.UTF-8"  # the line in English
                env.update(extra)
                env["XDG_RUNTIME_DIR"] = extra.get("XDG_RUNTIME_DIR", "/nowhere")
                if not env["XDG_RUNTIME_DIR"]:
                    del env["XDG_RUNTIME_DIR"]
                result = subprocess.run([EXECUTABLE], env=env, stdin=subprocess.DEVNULL,
                                        capture_output=True, text=True, timeout=60)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stdout, "")
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertRegex(lines[0], r"^tallyframe: cannot open the calculator: no usable"
                                 r" display \(DISPLAY.*, WAYLAND_DISPLAY.*, QT_QPA_PLATFORM.*\)$")


if __name__ == "__main__":
    unittest.main(verbosity=2)
