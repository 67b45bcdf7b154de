# SPDX-License-Identifier: GPL-3.0-or-later

"""Under the sanitizers, with Orca listening to the keyboard: Ctrl+Q sent right after
twenty digits ends the program with status 0, though Qt's accessibility bridge still
holds key events waiting for Orca's answer. Without the rule of tests/lsan.supp that
lets those go, the leak report shows them and nothing else; with it, the rule hides
only blocks of a key event's size."""
import os
import re
import tempfile
import unittest

from .calculator import EXECUTABLE, module_desktop
from .desktop import Desktop
from .screenreader import ScreenReader
from .storm_x11 import SANITIZER_MARKS, Input

SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lsan.supp")
BRIDGE_RULE = "leak:QCoreApplicationPrivate::sendThroughApplicationEventFilters"
KEY_EVENT_SIZE = 88  # sizeof(QKeyEvent) on 64-bit Qt 6
# LeakSanitizer walks Qt's frames, which have no frame pointers, only by unwinding
# them in full; the bridge's rule names a frame beyond them.
FULL_STACKS = "fast_unwind_on_malloc=0"

desktop, setUpModule, tearDownModule = module_desktop(Desktop())


def sanitizer_build():
    return all(name in os.environ for name in ("ASAN_OPTIONS", "LSAN_OPTIONS"))


def leak_blocks(report):
    """Each leak of the report as (kind, bytes, objects, [frames])."""
    blocks = []
    for match in re.finditer(r"^(Direct|Indirect) leak of (\d+) byte\(s\) in (\d+) object\(s\)"
                             r" allocated from:\n((?:\s+#\d+ .*\n?)+)", report, re.MULTILINE):
        frames = [line.strip() for line in match.group(4).splitlines() if line.strip()]
        blocks.append((match.group(1), int(match.group(2)), int(match.group(3)), frames))
    return blocks


def suppressions_used(report):
    """What LeakSanitizer's print_suppressions lists: {template: (count, bytes)}."""
    used = {}
    for count, size, template in re.findall(r"^\s+(\d+)\s+(\d+) (\S.*)$", report.split(
            "Suppressions used:", 1)[1] if "Suppressions used:" in report else "", re.MULTILINE):
        used[template.strip()] = (int(count), int(size))
    return used


@unittest.skipUnless(sanitizer_build(), "the sanitizer build's ctest gives ASAN_OPTIONS")
class QuitAmidKeysTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(SUPPRESSIONS, encoding="utf-8") as rules:
            cls.rules = rules.read()
        if BRIDGE_RULE not in cls.rules.splitlines():
            raise AssertionError(f"{SUPPRESSIONS} has no line {BRIDGE_RULE!r}")
        cls.reader = ScreenReader(desktop)

    @classmethod
    def tearDownClass(cls):
        cls.reader.stop()

    def quit_amid_keys(self, suppressions):
        """Starts the program with those LeakSanitizer rules, sends twenty digits and
        Ctrl+Q at once once Orca reads the first field, and gives the program's status
        and what it printed."""
        folder = tempfile.mkdtemp(dir=desktop.workdir.name)
        rules = os.path.join(folder, "lsan.supp")
        with open(rules, "w", encoding="utf-8") as out:
            out.write(suppressions)
        log = os.path.join(folder, "tallyframe.log")
        env = {"ASAN_OPTIONS": f"{os.environ['ASAN_OPTIONS']}:{FULL_STACKS}",
               "LSAN_OPTIONS": f"suppressions={rules}:print_suppressions=1"}
        heard = len(self.reader.said())
        program = desktop.launch(EXECUTABLE, env=env, log=log)
        self.addCleanup(desktop.end, program.process)
        program.window("Tallyframe")
        program.activate("Tallyframe")
        self.reader.wait_to_say("Master hours", after=heard)
        keys = Input(desktop.env["DISPLAY"])
        for digit in "01234567890123456789":
            keys.keys(digit)
        keys.keys("ctrl+q")
        keys.display.close()
        code = program.wait_until_ended(timeout=60)
        with open(log, encoding="utf-8", errors="replace") as printed:
            return code, printed.read()

    def test_quit_amid_keys_ends_cleanly(self):
        code, printed = self.quit_amid_keys(self.rules)
        self.assertFalse([mark for mark in SANITIZER_MARKS if mark in printed],
                         f"the sanitizers reported:\n{printed[-6000:]}")
        self.assertEqual(code, 0, f"the program printed:\n{printed[-6000:]}")
        count, size = suppressions_used(printed).get(BRIDGE_RULE.split(":", 1)[1], (0, 0))
        self.assertEqual(size, count * KEY_EVENT_SIZE,
                         f"the bridge's rule hid {count} blocks of {size} bytes, not key events"
                         f" alone:\n{printed[-6000:]}")

    def test_without_the_rule_only_the_bridge_leaks(self):
        """Fails once Qt frees what its bridge holds: the rule can go then."""
        others = "\n".join(line for line in self.rules.splitlines() if line != BRIDGE_RULE)
        # The bridge gives up waiting for Orca after a while ("NoReply" in the program's
        # output); on a busy machine it may have given up on every key before Ctrl+Q, and
        # then holds nothing at the end. Only three such starts in a row tell that Qt
        # now frees what it holds.
        for _ in range(3):
            code, printed = self.quit_amid_keys(others)
            blocks = leak_blocks(printed)
            direct = [block for block in blocks if block[0] == "Direct"]
            if direct:
                break
        self.assertTrue(direct, f"no leak without the bridge's rule in three starts (status"
                                f" {code}): if Qt frees its bridge's queued key events now,"
                                f" the rule in {SUPPRESSIONS} can go; the program printed:\n"
                                f"{printed[-6000:]}")
        self.assertEqual(code, 1, printed[-6000:])
        for kind, size, objects, frames in blocks:
            where = f"{kind.lower()} leak of {size} bytes in {objects} objects:\n" + "\n".join(
                frames)
            if kind == "Direct":
                self.assertEqual(size, objects * KEY_EVENT_SIZE, where)
                self.assertIn("operator new", frames[0], where)
                self.assertIn("libQt6Gui.so", frames[1], where)
                self.assertIn("QCoreApplicationPrivate::sendThroughApplicationEventFilters",
                              frames[2], where)
            else:  # the text of a key event, as the X keyboard gave it
                self.assertTrue(any("QXkbCommon::lookupString" in frame for frame in frames),
                                where)


if __name__ == "__main__":
    unittest.main(verbosity=2)
