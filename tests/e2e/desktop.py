# SPDX-License-Identifier: GPL-3.0-or-later

"""A real X desktop for Tallyframe's end-to-end tests and screenshots: its processes.

Starts Xvfb, the openbox window manager and a D-Bus session bus with the
accessibility bus switched on, and launches the real tallyframe executable there.
Its real X input and its windows come from XClient (x11), its screen's pixels from
ScreenPixels (pixels); the program is read back through AT-SPI (program). Every
process it starts is ended when the desktop closes.
"""
import os
import re
import signal
import subprocess
import tempfile

from . import waiting
from .pixels import ScreenPixels
from .program import Program
from .waiting import WAIT, DesktopError, wait_for
from .x11 import XClient
from .xvfb import start_xvfb


class Desktop(XClient, ScreenPixels):
    # Desktops open in this process, whose services a failed wait looks at.
    open_desktops = waiting.open_desktops  # the one list that wait_for reads

    def __init__(self, width=1024, height=768):
        self.size = (width, height)
        self.processes = []
        self.services = {}  # what makes the desktop, by name: the X server, the buses...
        self.ended_how = {}  # by a service's name, what tells why it ended
        self.workdir = tempfile.TemporaryDirectory(prefix="tallyframe-e2e-")
        self.env = {}
        self.selection_owners = {}  # the xclip that owns each X selection, if any
        self.x = None  # this process's own connection to the X server, for its pixels

    # -- processes ---------------------------------------------------------------

    def _spawn(self, argv, **kwargs):
        process = subprocess.Popen(argv, start_new_session=True, stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def log_path(self, name):
        return os.path.join(self.workdir.name, f"{name}.log")

    def spawn_logged(self, name, argv, env=None, **kwargs):
        """Starts a process on the desktop, its output in the workdir's name.log (stdout
        may be taken instead, as a pipe)."""
        with open(self.log_path(name), "ab") as log:
            kwargs.setdefault("stdout", log)
            return self._spawn(argv, env=env or self.env, stderr=log, **kwargs)

    def _service(self, name, argv, **kwargs):
        """Starts one of the processes the desktop is made of."""
        self.services[name] = self.spawn_logged(name, argv, **kwargs)
        return self.services[name]

    def printed(self, name, tail=4000):
        """The end of what a process of the desktop printed, or a word that it was none."""
        try:
            with open(self.log_path(name), encoding="utf-8", errors="replace") as log:
                text = log.read().strip()
        except FileNotFoundError:
            text = ""
        return text[-tail:] if text else "(nothing)"

    def status(self, name):
        process = self.services[name]
        code = process.poll()
        if code is None:
            return f"{name} (pid {process.pid}) runs"
        how = f"signal {-code}" if code < 0 else f"status {code}"
        why = f" ({self.ended_how[name]()})" if name in self.ended_how else ""
        return f"{name} (pid {process.pid}) ended with {how}{why}"

    def report(self, name):
        """A service's state and what it printed, and the state of the display."""
        printed = f"; it printed:\n{self.printed(name)}" if name != "Xvfb" else ""
        return f"{self.status(name)}{printed}\n{self.display_state()}"

    def display_state(self):
        """The desktop's services, and what the X server's root window holds."""
        lines = ["the desktop: " + "; ".join(self.status(name) for name in self.services)]
        if "Xvfb" in self.services:
            lines.append(f"Xvfb printed:\n{self.printed('Xvfb', 2000)}")
        if "DISPLAY" in self.env:
            try:
                root = subprocess.run(["xprop", "-root"], env=self.env, capture_output=True,
                                      text=True, timeout=WAIT)
                names = sorted(set(re.findall(r"^(\w+)[(:]", root.stdout, re.MULTILINE)))
                lines.append(f"xprop -root on {self.env['DISPLAY']}: status {root.returncode},"
                             f" {root.stderr.strip() or 'no error'}; root properties:"
                             f" {', '.join(names) or 'none'}")
                tree = subprocess.run(["xwininfo", "-root", "-children"], env=self.env,
                                      capture_output=True, text=True, timeout=WAIT)
                windows = re.findall(r"^\s+(0x\w+ (?!\(has no name\)).*)$", tree.stdout,
                                     re.MULTILINE)
                lines.append(f"named top-level windows: {' | '.join(windows) or 'none'}")
            except subprocess.TimeoutExpired:
                lines.append(f"the X server on {self.env['DISPLAY']} does not answer")
        return "\n".join(lines)

    def troubles(self):
        """What has gone wrong with the desktop itself: its ended services, with what
        they printed; empty while all of them run."""
        return "\n".join(self.report(name) for name, process in self.services.items()
                         if process.poll() is not None)

    def end(self, process):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
                process.wait(timeout=5)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait()
        else:  # its own children may live on in its process group
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass

    def __enter__(self):
        # A test run stopped from outside still ends what it started.
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(number, self._stopped)
        Desktop.open_desktops.append(self)
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _stopped(self, number, frame):
        self.close()
        raise SystemExit(128 + number)

    def close(self):
        if self in Desktop.open_desktops:
            Desktop.open_desktops.remove(self)
        if self.x is not None:
            self.x.close()
            self.x = None
        for process in reversed(self.processes):
            self.end(process)
        self.processes.clear()
        self.workdir.cleanup()

    def _start(self):
        runtime = os.path.join(self.workdir.name, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.workdir.name,
            "XDG_RUNTIME_DIR": runtime,
            "LANG": "C.UTF-8",
            **sanitizer_options(),
        }
        self._start_x_server()
        self._start_session_bus()
        self._start_window_manager()
        self._switch_accessibility_on()

    def _start_x_server(self):
        def spawn(argv, **kwargs):
            return self._spawn(argv, env=self.env, **kwargs)
        try:
            xvfb, self.env["DISPLAY"] = start_xvfb(spawn, *self.size, log=self.log_path("Xvfb"))
        except RuntimeError as error:
            raise DesktopError(str(error)) from None
        self.services["Xvfb"] = xvfb

    def _start_window_manager(self):
        openbox = self._service("openbox", ["openbox", "--sm-disable"])
        try:
            wait_for("the window manager", lambda: openbox.poll() is not None
                     or "_NET_SUPPORTING_WM_CHECK" in self.xprop_root(), timeout=6 * WAIT)
        except DesktopError:
            raise DesktopError(f"openbox did not take over the screen in {6 * WAIT:.0f} s:"
                               f" {self.report('openbox')}") from None
        if openbox.poll() is not None:
            raise DesktopError(f"openbox did not start: {self.report('openbox')}")

    def _start_session_bus(self):
        bus = self._service("dbus-daemon", ["dbus-daemon", "--session", "--nofork",
                                            "--print-address=1"], stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        bus.stdout.close()
        if not address:
            bus.wait()
            raise DesktopError(f"dbus-daemon did not start: {self.report('dbus-daemon')}")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.update(self.env)  # pyatspi in this process talks to the same buses

    def _switch_accessibility_on(self):
        """What a screen reader does at start: the session bus starts the accessibility
        bus, whose launcher's words go to the session bus's log."""
        try:
            switch = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                 "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                env=self.env, capture_output=True, text=True, timeout=6 * WAIT)
            failure = switch.returncode and (f"dbus-send ended with status {switch.returncode}:"
                                             f" {switch.stderr.strip()}")
        except subprocess.TimeoutExpired:
            failure = f"dbus-send had no answer in {6 * WAIT:.0f} s"
        if failure:
            raise DesktopError(f"the accessibility bus did not start: {failure};"
                               f" {self.report('dbus-daemon')}")

    def xprop_root(self):
        return subprocess.run(["xprop", "-root"], env=self.env, capture_output=True,
                              text=True).stdout

    # -- the program ---------------------------------------------------------------

    def launch(self, executable, env=None, log=None, args=()):
        """Starts the program; env adds to the desktop's environment (QT_QPA_PLATFORMTHEME,
        GTK_THEME, ...), log names the file for its output, else the desktop's shared log,
        and args are its command line."""
        log = log or os.path.join(self.workdir.name, "tallyframe.log")
        with open(log, "ab") as output:
            process = self._spawn([executable, *args], env={**self.env, **(env or {})},
                                  stdout=output, stderr=output)
        return Program(self, process, float((env or {}).get("QT_SCALE_FACTOR", 1)))


def sanitizer_options():
    """The sanitizer build's options, passed on to the program from the test's own
    environment (CTest's asan preset sets them); none for other builds."""
    names = ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")
    return {name: os.environ[name] for name in names if name in os.environ}
