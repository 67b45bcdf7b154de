# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: the screen-reader tests hear the same whatever speech the machine has.
Orca's tests of the spoken offset run as they always do on a machine whose own
speech-dispatcher speaks through a synthesizer that cannot finish an utterance, with
a user's own speech-dispatcher running where a user's runs: the machine's synthesizer
where it has one (espeak-ng's module with no sound card is such a one), and otherwise,
in a mount namespace of this test's own, a machine configuration that adds one
(hung_synthesizer.py). They pass, and reach neither. And an Orca ended from outside
the test is named so in the failure that follows."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import speechd

from .desktop import Desktop
from .screenreader import ScreenReader
from .waiting import WAIT, DesktopError, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))

MACHINE_CONFIG = "/etc/speech-dispatcher"
# Orca's tests of the spoken offset, in English and in German.
ORCA_TESTS = ["-m", "e2e.test_accessibility", "SpokenOffsetTest", "GermanSpokenOffsetTest"]


class SpeechSetupTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="tallyframe-speech-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        self.wrapper = []  # what runs a command on the machine this test makes

    def user_speech_dispatcher(self, required=True):
        """Starts a user's own speech-dispatcher, with the machine's configuration, where
        a user's runs; gives it and the user's environment, or, unless required, no
        server where it does not start (it will not without a synthesizer that can)."""
        user = tempfile.mkdtemp(prefix="user-", dir=self.folder)
        home, runtime, logs = (os.path.join(user, name) for name in ("home", "run", "logs"))
        for path in (home, runtime, logs):
            os.makedirs(path, mode=0o700)
        socket = os.path.join(runtime, "speech-dispatcher", "speechd.sock")
        env = {**os.environ, "HOME": home, "XDG_RUNTIME_DIR": runtime,
               "SPEECHD_ADDRESS": f"unix_socket:{socket}",
               "HUNG_SYNTHESIZER_LOG": os.path.join(self.folder, "hung.log")}
        self.server_log = os.path.join(logs, "speech-dispatcher.log")
        printed = open(os.path.join(user, "speech-dispatcher.out"), "wb")
        self.addCleanup(printed.close)
        server = subprocess.Popen(
            [*self.wrapper, "speech-dispatcher", "--run-single", "--timeout", "0",
             "--log-level", "4", "--log-dir", logs, "--communication-method",
             "unix_socket", "--socket-path", socket],
            env=env, stdin=subprocess.DEVNULL, stdout=printed, stderr=printed,
            start_new_session=True)
        self.addCleanup(self.end, server)
        try:
            wait_for("the user's speech-dispatcher", lambda: server.poll() is not None
                     or os.path.exists(socket), timeout=3 * WAIT)
        except AssertionError:
            pass
        if server.poll() is not None and not required:
            return None, env
        self.assertIsNone(server.poll(), f"the user's speech-dispatcher did not start:"
                          f" {self.tail(printed.name)}\n{self.tail(self.server_log)}")
        return server, env

    @staticmethod
    def end(process):
        if process.poll() is None:
            os.killpg(process.pid, 15)
            process.wait(timeout=WAIT)

    @staticmethod
    def tail(path, size=3000):
        try:
            with open(path, encoding="utf-8", errors="replace") as text:
                return text.read()[-size:]
        except FileNotFoundError:
            return f"({path} is not there)"

    def synthesizers(self, env):
        """The output modules of the speech-dispatcher at env's address, but the dummy
        one, which speaks no text."""
        client = speechd.SSIPClient("speech-setup-test", address=env["SPEECHD_ADDRESS"],
                                    autospawn=False)
        try:
            return [name for name in client.list_output_modules() if name != "dummy"]
        finally:
            client.close()

    def add_hung_synthesizer(self):
        """The machine's speech configuration with a synthesizer that never finishes as
        the default, put over the machine's own for this test's commands alone."""
        config = os.path.join(self.folder, "config")
        shutil.copytree(MACHINE_CONFIG, config, symlinks=True)
        with open(os.path.join(config, "speechd.conf"), "a") as conf:
            conf.write(f'\nAddModule "hung" "{os.path.join(HERE, "hung_synthesizer.py")}"'
                       f' "hung.conf"\nDefaultModule hung\n')
        open(os.path.join(config, "modules", "hung.conf"), "w").close()
        self.wrapper = ["unshare", "--mount", "--propagation", "private"]
        if os.geteuid() != 0:
            self.wrapper.append("--map-root-user")
        self.wrapper += ["sh", "-c", f'mount --bind "$0" {MACHINE_CONFIG} && exec "$@"', config]

    def clients_of(self, log):
        with open(log, encoding="utf-8", errors="replace") as text:
            return text.read().count("Adding client on fd")

    def test_orca_tests_pass_beside_the_machines_synthesizer(self):
        server, env = self.user_speech_dispatcher(required=False)
        found = self.synthesizers(env) if server else []
        if found:
            setting = f"the machine's own synthesizers {found}"
        else:
            if server:
                self.end(server)
            self.add_hung_synthesizer()
            server, env = self.user_speech_dispatcher()
            found = self.synthesizers(env)
            self.assertEqual(found, ["hung"], "the machine's configuration with the hung"
                             " synthesizer added does not load it")
            setting = "a synthesizer that never finishes, added to the machine's configuration"
        clients = self.clients_of(self.server_log)
        self.assertEqual(clients, 1, f"the user's speech-dispatcher logs {clients} clients"
                         f" of this test's one:\n{self.tail(self.server_log)}")

        started = time.monotonic()
        run = subprocess.run([*self.wrapper, sys.executable, *ORCA_TESTS],
                             cwd=os.path.dirname(HERE), env=env,
                             stdin=subprocess.DEVNULL, capture_output=True, text=True,
                             timeout=600)
        took = time.monotonic() - started
        print(f"with {setting}: Orca's tests took {took:.1f} s", file=sys.stderr)
        self.assertEqual(run.returncode, 0, f"Orca's tests failed with {setting}:\n"
                         f"{run.stdout}{run.stderr}")
        self.assertIn("OK", run.stderr.splitlines()[-1], run.stderr)
        self.assertIsNone(server.poll(), "the user's speech-dispatcher ended")
        self.assertEqual(self.synthesizers(env), found)
        self.assertEqual(self.clients_of(self.server_log), 2,
                         f"Orca's tests reached the user's speech-dispatcher:\n"
                         f"{self.tail(self.server_log)}")
        if self.wrapper:
            commands = self.tail(env["HUNG_SYNTHESIZER_LOG"])
            self.assertIn("INIT", commands)
            self.assertNotIn("speaking", commands, "Orca's tests reached the hung synthesizer")


class EndedFromOutsideTest(unittest.TestCase):
    def test_orca_ended_from_outside_is_named(self):
        """A test's Orca ended by a signal from outside, as a kill by name would end it:
        the failure of the wait that follows says so."""
        with Desktop() as desktop:
            reader = ScreenReader(desktop)
            try:
                with open(f"/proc/{reader.process.pid}/task/{reader.process.pid}/children") as c:
                    orca = int(c.read().split()[0])  # unshare's one child
                os.kill(orca, signal.SIGTERM)
                # Orca 48 may go on running long after it has shut down.
                wait_for("Orca to log its shutdown", reader.shut_down_from_outside,
                         timeout=6 * WAIT)
                with self.assertRaises(DesktopError) as failure:
                    reader.wait_to_say("words never said", timeout=0.1)
                self.assertIn("Orca shut down on signal", str(failure.exception))
                self.assertIn("something outside the test sent it", str(failure.exception))
            finally:
                reader.stop()


if __name__ == "__main__":
    unittest.main(verbosity=2)
