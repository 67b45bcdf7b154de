# SPDX-License-Identifier: GPL-3.0-or-later

"""tallyframe's command line, answered with no display at all: the usage and the
version on standard output with status 0, an option it does not know named on
standard error with status 2, and Qt's own options passed on to Qt."""
import os
import subprocess
import sys
import unittest

EXECUTABLE = os.environ.get("TALLYFRAME", "tallyframe")
VERSION = sys.argv.pop(1) if len(sys.argv) > 1 else None  # the build's, from CMake
NO_DISPLAY = r"^tallyframe: cannot open the calculator: no usable display \("
HINT = "Try 'tallyframe --help' for more information."


def run(*arguments, **extra):
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["XDG_RUNTIME_DIR"] = "/nowhere"
    env.update(extra)
    return subprocess.run([EXECUTABLE, *arguments], env=env, stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=60)


class CommandLineTest(unittest.TestCase):
    def test_usage(self):
        for arguments in (["--help"], ["-h"], ["-help"], ["-platform", "xcb", "--help"]):
            with self.subTest(arguments):
                result = run(*arguments)
                self.assertEqual((result.returncode, result.stderr), (0, ""), result.stderr)
                lines = result.stdout.splitlines()
                self.assertEqual(lines[0], "Usage: tallyframe [options]")
                for option in ("-h, --help", "-v, --version", "-platform"):
                    self.assertIn(option, result.stdout)
                self.assertLess(len(lines), 15, "a short usage")

    def test_version(self):
        for arguments in (["--version"], ["-v"]):
            with self.subTest(arguments):
                result = run(*arguments)
                self.assertEqual((result.returncode, result.stderr), (0, ""), result.stderr)
                self.assertRegex(result.stdout, r"^Tallyframe [0-9]+\.[0-9]+\.[0-9]+\n$")
                if VERSION:
                    self.assertEqual(result.stdout, f"Tallyframe {VERSION}\n")

    def test_unknown_option_named_with_the_hint(self):
        # (arguments, what the first line names)
        cases = [(["--frobnicate"], "'frobnicate'"), (["-x"], "'x'"),
                 (["--frobnicate=3"], "'frobnicate'"), (["-platform", "xcb", "--nope"], "'nope'"),
                 (["-style", "fusion", "-reverse", "-q"], "'q'"),
                 (["calculator"], "argument 'calculator'"), (["-platform"], "'-platform'")]
        for arguments, named in cases:
            with self.subTest(arguments):
                result = run(*arguments)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stdout, "")
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 2, result.stderr)
                self.assertTrue(lines[0].startswith("tallyframe: "), lines[0])
                self.assertIn(named, lines[0])
                self.assertEqual(lines[1], HINT)

    def test_qt_options_reach_qt(self):
        """Offscreen would open the calculator; -platform, with one dash or two, takes
        that from Qt, which then finds no display, and the other options of Qt's own with
        their values are taken without a word."""
        for arguments in (["-platform", "nowhere"], ["--platform", "nowhere"],
                          ["-style", "fusion", "-reverse", "-platform", "nowhere"],
                          ["-stylesheet=none.qss", "-qwindowtitle", "T", "-platform", "nowhere"],
                          ["-display", ":9999", "-name", "tf", "-platform", "xcb"]):
            with self.subTest(arguments):
                result = run(*arguments, QT_QPA_PLATFORM="offscreen")
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stdout, "")
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertRegex(lines[0], NO_DISPLAY)


if __name__ == "__main__":
    unittest.main(verbosity=2)
