# SPDX-License-Identifier: GPL-3.0-or-later

"""tallyframe's command line, answered with no display at all: the usage and the
version on standard output with status 0, an option it does not know named on
standard error with status 2, Qt's options that could crash it or take the machine
refused in one line with status 2, the others passed on to Qt in whichever form they
were given, and all of it in the desktop's language."""
import os
import resource
import shutil
import subprocess
import sys
import unittest

EXECUTABLE = os.environ.get("TALLYFRAME", "tallyframe")
VERSION = sys.argv.pop(1) if len(sys.argv) > 1 else None  # the build's, from CMake
NO_DISPLAY = r"^tallyframe: cannot open the calculator: no usable display \("
HINT = "Try 'tallyframe --help' for more information."
LANGUAGE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")
# A sanitizer build reserves terabytes of address space, so only the others are held
# to a limit, which keeps a program that runs away from taking the machine.
SANITIZED = b"__asan_init" in open(shutil.which(EXECUTABLE), "rb").read()


def limited():
    if not SANITIZED:
        limit = 2 << 30
        resource.setrlimit(resource.RLIMIT_AS, (limit, limit))


def run(*arguments, **extra):
    """The program in English unless extra names a language, with no display."""
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", *LANGUAGE_VARIABLES)}
    env["XDG_RUNTIME_DIR"] = "/nowhere"
    env["LC_ALL"] = "C.UTF-8"
    env.update(extra)
    return subprocess.run([EXECUTABLE, *arguments], env=env, stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=60, preexec_fn=limited)


class CommandLineTest(unittest.TestCase):
    def assertOneLine(self, result, status, pattern):
        """Nothing on standard output, and one line on standard error."""
        self.assertEqual(result.returncode, status, result.stderr)
        self.assertEqual(result.stdout, "")
        lines = result.stderr.splitlines()
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertRegex(lines[0], pattern)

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
        """Offscreen would open the calculator; -platform, with one dash or two and its
        value apart or after =, takes that from Qt, which then finds no display, and the
        other options of Qt's own with their values are taken without a word."""
        for arguments in (["-platform", "xcb"], ["--platform", "xcb"], ["-platform=xcb"],
                          ["--platform=xcb"], ["-style", "fusion", "-reverse", "-platform", "xcb"],
                          ["-style=fusion", "-qwindowtitle", "T", "-platform", "xcb"],
                          ["-qwindowgeometry", "300x200+10+10", "-geometry=-0-0", "-platform=xcb"],
                          ["-display", ":9999", "-name", "tf", "-platform", "xcb"]):
            with self.subTest(arguments):
                result = run(*arguments, QT_QPA_PLATFORM="offscreen")
                self.assertOneLine(result, 1, NO_DISPLAY)

    def test_platform_plugin_qt_lacks_named_with_those_it_has(self):
        for arguments, extra in ((["-platform", "nonsense"], {}),
                                 (["--platform=nonsense"], {"QT_QPA_PLATFORM": "offscreen"}),
                                 ([], {"QT_QPA_PLATFORM": "nonsense"})):
            with self.subTest(arguments=arguments, extra=extra):
                result = run(*arguments, **extra)
                self.assertOneLine(result, 1, r"^tallyframe: cannot open the calculator: Qt has "
                                   r"no platform plugin named 'nonsense' "
                                   r"\(it has .*\boffscreen\b.*\)$")

    def test_qt_options_that_could_crash_or_take_the_machine_refused(self):
        """Refused before Qt sees them, however they are written: one line naming the
        option and why, status 2."""
        # (arguments, the option named)
        cases = [(["-visual", "0"], "-visual"), (["--visual=0x7fffffff"], "-visual"),
                 (["-stylesheet", "/dev/zero"], "-stylesheet"),
                 (["-stylesheet=/dev/zero"], "-stylesheet"),
                 (["-qwindowicon", "/dev/zero"], "-qwindowicon"), (["-icon", "x.png"], "-icon"),
                 (["-platformpluginpath", "/tmp"], "-platformpluginpath"),
                 (["-plugin", "evdevtouch"], "-plugin"),
                 (["-qmljsdebugger=port:3768"], "-qmljsdebugger"),
                 (["-testability"], "-testability")]
        for arguments, option in cases:
            with self.subTest(arguments):
                result = run(*arguments, QT_QPA_PLATFORM="offscreen")
                self.assertOneLine(result, 2, rf"^tallyframe: The option {option} is not taken: "
                                   r"the calculator .+\.$")

    def test_platform_plugin_parameters_refused(self):
        """A plugin's parameters can ask it for a screen larger than the memory (VNC's
        30000 by 30000 ended in SIGABRT): -platform takes the plugin's name alone."""
        for value in ("vnc:size=30000x30000", "offscreen:configfile=/dev/zero", "xcb:"):
            for arguments in (["-platform", value], [f"--platform={value}"]):
                with self.subTest(arguments):
                    result = run(*arguments)
                    self.assertOneLine(result, 2, r"^tallyframe: The option -platform takes a "
                                       rf"platform plugin's name alone, not '{value}': .+\.$")

    def test_window_geometry_checked(self):
        """A geometry Qt would not read is refused at once; one beyond the screens once
        the offscreen plugin's screen, 800 by 800, is known."""
        # (arguments, the option named, the geometry)
        malformed = [(["-geometry", "abc"], "-geometry", "abc"),
                     (["--qwindowgeometry=300x"], "-qwindowgeometry", "300x"),
                     (["-qwindowgeometry", ""], "-qwindowgeometry", ""),
                     (["-geometry", "=300x200"], "-geometry", "=300x200"),
                     (["-geometry", "300X200+1+1"], "-geometry", "300X200\\+1\\+1")]
        for arguments, option, geometry in malformed:
            with self.subTest(arguments):
                self.assertOneLine(run(*arguments), 2, rf"^tallyframe: The option {option} takes "
                                   rf"a geometry such as 400x300\+10\+10, not '{geometry}'\.$")
        beyond = [["-qwindowgeometry", "99999999x99999999+99999999+99999999"],
                  ["-qwindowgeometry", "2147483647x2147483647"],
                  ["-qwindowgeometry", "801x200"], ["-qwindowgeometry", "300x801"],
                  ["-qwindowgeometry", "+800+0"], ["-qwindowgeometry=-0-800"],
                  ["-qwindowgeometry", "300x200+99999999999999999999+0"],
                  ["-geometry", "2147483647x2147483647"]]
        for arguments in beyond:
            with self.subTest(arguments):
                option, geometry = (arguments + [""])[:2] if len(arguments) == 2 else \
                    arguments[0].split("=", 1)
                result = run(*arguments, QT_QPA_PLATFORM="offscreen")
                self.assertOneLine(result, 2, rf"^tallyframe: The option {option} asks for "
                                   rf"'{geometry.replace('+', chr(92) + '+')}', which reaches "
                                   r"beyond the screens \(800 by 800 pixels\)\.$")

    def test_in_the_desktops_language(self):
        # (language, arguments, the stream, the line expected first there)
        cases = [
            ("de", ["--help"], "stdout", "Aufruf: tallyframe [Optionen]"),
            ("de", ["-visual", "0"], "stderr",
             "tallyframe: Die Option -visual wird nicht angenommen: Der Rechner zeichnet im "
             "Visual des Bildschirms, und Qt stürzt bei einem Visual ab, das der Bildschirm "
             "nicht hat."),
            ("de", ["calculator"], "stderr", "tallyframe: Unerwartetes Argument „calculator“."),
            ("de", [], "stderr", "tallyframe: Rechner kann nicht geöffnet werden: kein nutzbares "
             "Display (DISPLAY nicht gesetzt, WAYLAND_DISPLAY nicht gesetzt, QT_QPA_PLATFORM "
             "nicht gesetzt)"),
            ("fr:de", ["-geometry", "x"], "stderr", "tallyframe: L’option -geometry attend une "
             "géométrie comme 400x300+10+10, et non « x »."),
            ("ja", ["-platform", "nonsense"], "stderr",
             "tallyframe: 計算機を開けません: Qt には 'nonsense' という名前のプラットフォーム "
             "プラグインがありません (あるのは "),
            ("pt_BR", ["--version"], "stdout", f"Tallyframe {VERSION or ''}"),
            ("zh_CN", ["--help"], "stdout", "用法：tallyframe [选项]"),
            ("zh_CN", [], "stderr", "tallyframe: 无法打开计算器：没有可用的显示器（DISPLAY 未设置"),
            ("zh_TW", ["-icon", "x.png"], "stderr",
             "tallyframe: 不接受選項 -icon：計算機有自己的圖示。"),
            ("zh_TW", [], "stderr", "tallyframe: 無法開啟計算機：沒有可用的顯示器（DISPLAY 未設定"),
            ("ko", ["--help"], "stdout", "사용법: tallyframe [옵션]"),
            ("ru", ["calculator"], "stderr", "tallyframe: Неожиданный аргумент «calculator»."),
            ("pl", ["-geometry", "x"], "stderr", "tallyframe: Opcja -geometry przyjmuje "
             "geometrię w postaci 400x300+10+10, a nie „x”."),
            ("nl", [], "stderr", "tallyframe: kan de calculator niet openen: geen bruikbaar "
             "display (DISPLAY niet ingesteld"),
        ]
        for language, arguments, stream, expected in cases:
            with self.subTest(language=language, arguments=arguments):
                result = run(*arguments, LANGUAGE=language)
                # Answered, or refused, in the language: never ended by a signal.
                self.assertIn(result.returncode, (0, 1, 2), f"{result.stdout}{result.stderr}")
                self.assertTrue(getattr(result, stream).startswith(expected),
                                f"{result.stdout}{result.stderr}")
        hint = run("--frobnicate", LANGUAGE="de").stderr.splitlines()
        self.assertEqual(hint[1:], ["„tallyframe --help“ liefert weitere Informationen."])


if __name__ == "__main__":
    unittest.main(verbosity=2)
