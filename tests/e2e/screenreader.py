# SPDX-License-Identifier: GPL-3.0-or-later

"""The Orca screen reader on the desktop, with a speech-dispatcher of its own whose
one output module writes down what it is told to say."""
import os
import re
import shutil
import tempfile
import termios
import threading

from .waiting import WAIT, DesktopError, wait_for


class SpeechServer:
    """A speech-dispatcher of the screen reader's own: its configuration, socket, pid
    file and logs in a folder of the desktop's, and one output module, which speaks to
    nothing and writes down each text it is given. Whatever synthesizers the machine
    has, whatever its sound (a sound server, a sound card or neither) and whatever
    speech-dispatcher its user runs, the screen reader's speech goes here alone, and
    each utterance is done as soon as it is written down."""

    MODULE = "silent"

    def __init__(self, desktop, folder):
        self.desktop = desktop
        config = os.path.join(folder, "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        self.socket = os.path.join(folder, "speechd.sock")
        self.spoken = os.path.join(folder, "spoken.txt")
        if "'" in self.spoken:
            raise DesktopError(f"no speech module can write to {self.spoken}")
        # The machine's speechd.conf names or detects its synthesizers; this one names
        # only the silent module, so no other is started. Its sound goes to ALSA's null
        # device, which takes any sound at once: the module plays none, but
        # speech-dispatcher opens a sound output for every module.
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(f'AddModule "{self.MODULE}" "sd_generic" "{self.MODULE}.conf"\n'
                       f'DefaultModule {self.MODULE}\n'
                       'AudioOutputMethod "alsa"\n'
                       'AudioALSADevice "null"\n'
                       'LogLevel 3\n')
        # dotconf reads \\ as \ and \' as ', and the module puts the text in place of
        # $DATA with its quotes escaped for the shell.
        command = rf"printf '%s\\n' \'$DATA\' >> \'{self.spoken}\'"
        with open(os.path.join(config, "modules", f"{self.MODULE}.conf"), "w") as conf:
            conf.write(f'GenericExecuteSynth "{command}"\n'
                       f'AddVoice "en" "MALE1" "{self.MODULE}"\n')
        open(self.spoken, "w").close()
        logs = os.path.join(folder, "logs")
        os.makedirs(logs)
        self.log = os.path.join(logs, "speech-dispatcher.log")
        self.process = desktop._service("speech-dispatcher", [
            "speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
            "--log-dir", logs, "--pid-file", os.path.join(folder, "speechd.pid"),
            "--communication-method", "unix_socket", "--socket-path", self.socket])
        desktop.ended_how["speech-dispatcher"] = self.log_tail
        try:
            wait_for("speech-dispatcher's socket", lambda: self.process.poll() is not None
                     or os.path.exists(self.socket), timeout=3 * WAIT)
            if self.process.poll() is not None:
                raise DesktopError("it ended")
        except DesktopError as error:
            # An ended one's status holds its log already.
            report = desktop.report("speech-dispatcher")
            if self.process.poll() is None:
                report += f"\n{self.log_tail()}"
            self.stop()
            raise DesktopError(f"speech-dispatcher did not start ({error}): {report}") from None

    def log_tail(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                text = log.read().strip()
        except FileNotFoundError:
            text = ""
        return f"its log {self.log} ends:\n{text[-3000:] if text else '(nothing)'}"

    def env(self):
        """What a client needs to speak here and nowhere else: the socket, and a spawn
        command that refuses, so that a client that finds the socket gone starts no
        speech-dispatcher of the machine's own in its place."""
        return {"SPEECHD_ADDRESS": f"unix_socket:{self.socket}",
                "SPEECHD_CMD": shutil.which("false") or "/bin/false"}

    def said(self):
        with open(self.spoken, encoding="utf-8", errors="replace") as spoken:
            return spoken.read()

    def stop(self):
        self.desktop.services.pop("speech-dispatcher", None)
        self.desktop.ended_how.pop("speech-dispatcher", None)
        self.desktop.end(self.process)


class ScreenReader:
    """Orca on the desktop's own session bus, with preferences of its own, no settings
    daemon and a speech-dispatcher of its own (SpeechServer); what it says is read
    from its debug log."""

    # An utterance runs to the quote before its voice ("{'established': ...}"), and may
    # hold quotes of its own ("Mode d'emploi").
    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?= ?\[?\{|$)", re.DOTALL | re.MULTILINE)

    def __init__(self, desktop):
        self.desktop = desktop
        self.process = self.speech = None
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        desktop = self.desktop
        prefs = tempfile.mkdtemp(prefix="orca-", dir=desktop.workdir.name)
        self.log = os.path.join(prefs, "debug.out")
        # Orca writes its debug log through a buffer that it flushes only when full,
        # but line by line to a terminal: the log goes to one, copied into the file.
        self._terminal, console = os.openpty()
        attributes = termios.tcgetattr(console)
        attributes[1] &= ~termios.OPOST  # each line as written, without a carriage return
        attributes[3] &= ~termios.ECHO
        termios.tcsetattr(console, termios.TCSANOW, attributes)
        self._console = console
        self._copier = threading.Thread(target=self._copy_log, daemon=True)
        self._copier.start()
        self.speech = SpeechServer(desktop, tempfile.mkdtemp(prefix="speech-",
                                                             dir=desktop.workdir.name))
        # Orca will not run beside another of the same user anywhere on the machine,
        # and --replace would kill the user's own: each test's runs in a process
        # namespace of its own, where it is the only one.
        alone = ["unshare", "--pid", "--fork", "--mount-proc"]
        if os.geteuid() != 0:
            alone.append("--map-root-user")
        self.process = desktop._service(
            "orca", [*alone, "orca", "-u", prefs, "--debug-file", os.ttyname(console)],
            env={**desktop.env, **self.speech.env(), "GSETTINGS_BACKEND": "memory"})
        desktop.ended_how["orca"] = self.ended_how
        self.wait_to_say("Screen reader on", timeout=6 * WAIT)
        try:
            wait_for("the screen reader's speech to reach its speech-dispatcher",
                     lambda: "Screen reader on" in self.speech.said(), timeout=3 * WAIT)
        except DesktopError as error:
            raise DesktopError(f"{error}; Orca's log on speech:\n{self.speech_lines()}\n"
                               f"{self.desktop.report('speech-dispatcher')}\n"
                               f"{self.speech.log_tail()}") from None

    def speech_lines(self, count=20):
        """The last lines of Orca's log on its speech server."""
        with open(self.log, encoding="utf-8", errors="replace") as log:
            about = re.compile(r"SPEECH(?! OUTPUT| GENERATOR)|speechd|[Ss]peech.?[Dd]ispatcher")
            lines = [line for line in log.read().splitlines() if about.search(line)]
        return "\n".join(lines[-count:]) or "(nothing)"

    def shut_down_from_outside(self):
        """What tells that Orca shut down on a signal, once its log says so (the test ends
        its Orca only once done with it, so the signal came from outside the test);
        empty while it has not. Orca 43 and 48 log the signal, Orca 51 only that one came;
        a handler that failed prints its traceback instead."""
        with open(self.log, encoding="utf-8", errors="replace") as log:
            text = log.read()
        signals = re.findall(r"exiting due to signal=(\d+) *\(?([^)\n]*)", text)
        if signals:
            number, name = signals[-1]
            which = f"signal {number} ({name or 'no name'})"
        elif "received shutdown signal" in text:
            which = "signal (SIGINT, SIGTERM or SIGQUIT: its log names none)"
        elif "in shutdownOnSignal" in self.desktop.printed("orca"):
            # Orca 43 and 48 log from a Python signal handler: one that comes while Orca
            # writes its log fails on the reentrant write, and Orca ends with status 1.
            which = "signal (SIGINT, SIGTERM or SIGQUIT), whose handler failed to log it"
        else:
            return ""
        return (f"Orca shut down on {which} while the test still used it: something outside"
                f" the test sent it, such as a kill by name or another Orca started with"
                f" --replace")

    def ended_how(self):
        """Why Orca ended, as its log tells."""
        with open(self.log, encoding="utf-8", errors="replace") as log:
            text = log.read()
        return (self.shut_down_from_outside()
                or f"Orca's log ends:\n{text[-3000:].strip() or '(nothing)'}")

    def _copy_log(self):
        with open(self.log, "ab") as log:
            while True:
                try:
                    chunk = os.read(self._terminal, 65536)
                except OSError:  # the last writer is gone
                    return
                if not chunk:
                    return
                log.write(chunk)
                log.flush()

    def said(self):
        """Everything spoken so far, one utterance an entry."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                # An utterance of several lines goes on indented on the next lines.
                return [re.sub(r"\n\s*", " ", said) for said in self.SPEECH.findall(log.read())]
        except FileNotFoundError:
            return []

    @staticmethod
    def button(name):
        """The ways a push button is read: Orca 43 names its role "push button", Orca 48
        and later "button"."""
        return (f"{name} push button", f"{name} button")

    def wait_to_say(self, words, after=0, timeout=3 * WAIT):
        """Waits until an utterance after the first `after` ones contains words, or one of
        them where words is a tuple of the ways of saying one thing."""
        choices = (words,) if isinstance(words, str) else words
        what = " or ".join(repr(choice) for choice in choices)
        try:
            return wait_for(f"the screen reader to say {what}", lambda: any(
                choice in line for line in self.said()[after:] for choice in choices), timeout)
        except DesktopError as error:
            # An ended Orca's status tells this already.
            outside = self.shut_down_from_outside() if self.process.poll() is None else ""
            raise DesktopError(f"{error}; it said {self.said()[after:]};"
                               f" {self.desktop.status('orca')}{outside and f' ({outside})'}"
                               f" and printed:\n{self.desktop.printed('orca')}") from None

    def click_as_a_hand(self, x, y, name):
        """Clicks the left button at x, y as a hand does: the pointer rests there until Orca
        has said name, what it points at, and the button is let go once Orca has taken
        its press. Orca learns of a click from the registry after the program does;
        one that XTest makes in an instant reaches Orca only after the window it opens,
        and Orca 43 then takes that window's activation for the click's and reads
        nothing of it, while Orca 48 reads it again after the entry it came from."""
        heard = len(self.said())
        self.desktop.xdotool("mousemove", "--sync", x, y)
        self.wait_to_say(name, after=heard)

        def presses():
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return log.read().count("Dequeued mouse:button:1p")
        before = presses()
        self.desktop.xdotool("mousedown", 1)
        try:
            wait_for("the screen reader to take the press", lambda: presses() > before)
            self.wait_to_catch_up()
        finally:
            self.desktop.xdotool("mouseup", 1)

    def wait_to_catch_up(self):
        """Waits until Orca has handled every event it has queued (Orca 43 to 51 log each
        as "Queueing" and as "Dequeued"), so that none handled late moves it on."""
        def caught_up():
            with open(self.log, encoding="utf-8", errors="replace") as log:
                text = log.read()
            return text.count("EVENT MANAGER: Queueing ") <= text.count("EVENT MANAGER: Dequeued ")
        wait_for("the screen reader to handle the events it has queued", caught_up,
                 timeout=3 * WAIT)

    def stop(self):
        self.desktop.services.pop("orca", None)
        self.desktop.ended_how.pop("orca", None)
        if self.process is not None:
            self.desktop.end(self.process)
        if self.speech is not None:
            self.speech.stop()
        os.close(self._console)
        self._copier.join(timeout=WAIT)
        os.close(self._terminal)
