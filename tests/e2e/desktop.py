# SPDX-License-Identifier: GPL-3.0-or-later

"""A real X desktop for Tallyframe's end-to-end tests and screenshots.

Starts Xvfb, the openbox window manager and a D-Bus session bus with the
accessibility bus switched on, launches the real tallyframe executable, drives it
with real X input through xdotool, and reads it back through AT-SPI the way a
screen reader does. Every process it starts is ended when the desktop closes.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import threading
import time
import unittest

import pyatspi
from Xlib import X, XK
from Xlib import display as xdisplay
from Xlib.ext import xtest

from xvfb import start_xvfb

WAIT = 10.0  # seconds any one thing may take to appear

EXECUTABLE = os.environ.get("TALLYFRAME", "tallyframe")  # the program under test
# The calculator's fields by the names a screen reader speaks.
ADDRESS = ["Master hours", "Master minutes", "Master seconds", "Master frames",
           "Slave hours", "Slave minutes", "Slave seconds", "Slave frames"]
OFFSET = ["Offset hours", "Offset minutes", "Offset seconds", "Offset frames"]
# No platform theme, and GTK's light and dark Adwaita through Qt's GTK platform theme.
PALETTES = {
    "none": {},
    "Adwaita": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita"},
    "Adwaita:dark": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"},
}
YELLOW, RED = (255, 255, 0), (255, 0, 0)  # the OFFSET caption's colours, whatever the palette


class DesktopError(AssertionError):
    pass


def wait_for(what, probe, timeout=WAIT):
    """Polls probe() until it gives something true, or fails naming what."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # AT-SPI objects come and go with the windows
            last_error = error
        time.sleep(0.05)
    detail = f" (last error: {last_error})" if last_error else ""
    troubles = "".join(f"\n{trouble}" for trouble in
                       (desktop.troubles() for desktop in Desktop.open_desktops) if trouble)
    raise DesktopError(f"timed out waiting for {what}{detail}{troubles}")


class Desktop:
    # Desktops open in this process, whose services a failed wait looks at.
    open_desktops = []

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

    # -- X input and output ----------------------------------------------------------

    def xdotool(self, *args):
        args = [str(arg) for arg in args]
        if args[:2] == ["mousemove", "--sync"]:
            # xdotool's --sync waits for the pointer to move, some 15 s where it already
            # stands there: the move is made here, done once the X server has it.
            self.move_pointer(int(args[2]), int(args[3]))
            args = args[4:]
            if not args:
                return ""
        return subprocess.run(["xdotool", *args], env=self.env, check=True,
                              capture_output=True, text=True).stdout

    def display(self):
        """This process's own connection to the X server."""
        if self.x is None:
            self.x = xdisplay.Display(self.env["DISPLAY"])
        return self.x

    def move_pointer(self, x, y):
        """Moves the pointer as a mouse does, through XTest, and waits for the server."""
        xtest.fake_input(self.display(), X.MotionNotify, x=x, y=y)
        self.display().sync()

    # xdotool's names of the modifiers, as the keys they press.
    MODIFIER_KEYS = {"ctrl": "Control_L", "alt": "Alt_L", "shift": "Shift_L",
                     "super": "Super_L", "meta": "Meta_L"}

    def keys(self, *names):
        """Presses and releases each of names ("Tab", "shift+F10") in turn, as xdotool's
        key does. A key that gives its keysym unmodified is pressed here, through XTest:
        xdotool 3.20160805 reads the key types of newer xkeyboard-config (2.48, not 2.42)
        as wanting Alt for F1 to F12 and the keypad's operators, and presses Alt too."""
        for name in names:
            codes = self._unmodified_keycodes(name)
            if codes is None:  # a keysym of a shifted level, or none of the keyboard's
                self.xdotool("key", "--delay", "40", name)
            else:
                for code in codes:
                    xtest.fake_input(self.display(), X.KeyPress, code)
                self.display().sync()
                time.sleep(0.02)
                for code in reversed(codes):
                    xtest.fake_input(self.display(), X.KeyRelease, code)
                self.display().sync()
            time.sleep(0.04)

    def key_down(self, name):
        """Presses the key of name ("F9") and holds it down, as a finger does, through
        XTest; the X server repeats it as it repeats any key held."""
        self._fake_key(X.KeyPress, name)

    def key_up(self, name):
        self._fake_key(X.KeyRelease, name)

    def _fake_key(self, kind, name):
        codes = self._unmodified_keycodes(name)
        if not codes or len(codes) != 1:
            raise DesktopError(f"no key gives {name} unmodified")
        xtest.fake_input(self.display(), kind, codes[0])
        self.display().sync()

    def _unmodified_keycodes(self, name):
        """The keycodes of the keys of name, each giving its keysym on the base level of
        the keyboard's current map; None if one is on no key's base level."""
        display = self.display()
        first = display.display.info.min_keycode
        count = display.display.info.max_keycode - first + 1
        mapping = display.get_keyboard_mapping(first, count)  # as it is now: xdotool remaps
        codes = []
        for part in name.split("+"):
            keysym = XK.string_to_keysym(self.MODIFIER_KEYS.get(part.lower(), part))
            code = next((first + i for i, syms in enumerate(mapping)
                         if keysym and syms and syms[0] == keysym), None)
            if code is None:
                return None
            codes.append(code)
        return codes

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)

    def pixels(self, box):
        """The screen's (r, g, b) pixels inside box = (x, y, width, height), row by row,
        once two grabs agree: a repaint under way is not caught half done."""
        grabs = [self._grab(box)]

        def steady():
            grabs[:] = [grabs[-1], self._grab(box)]
            return grabs[0] == grabs[1]
        wait_for(f"the screen to hold still inside {box}", steady)
        return grabs[1]

    def _grab(self, box):
        x, y, width, height = box
        image = self.display().screen().root.get_image(x, y, width, height, X.ZPixmap,
                                                       0xFFFFFFFF)
        data = image.data
        # Xvfb's 24 bits a pixel come in 32, blue first.
        if len(data) != 4 * width * height or self.x.display.info.image_byte_order != X.LSBFirst:
            raise DesktopError(f"a {image.depth}-bit image of {len(data)} bytes for {box}")
        return [(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)]

    def window_property(self, window_id, name):
        return subprocess.run(["xprop", "-id", str(window_id), name], env=self.env,
                              capture_output=True, text=True).stdout

    def window_ids(self, title):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                               env=self.env, capture_output=True, text=True).stdout
        return [int(line) for line in found.split()]


# Roles by the names these tests once gave them; at-spi2-core's own names for roles
# differ between its versions ("push button" became "button").
ROLES = {"push button": pyatspi.ROLE_PUSH_BUTTON, "text": pyatspi.ROLE_TEXT,
         "label": pyatspi.ROLE_LABEL, "menu item": pyatspi.ROLE_MENU_ITEM,
         "menu": pyatspi.ROLE_MENU, "frame": pyatspi.ROLE_FRAME, "dialog": pyatspi.ROLE_DIALOG,
         "alert": pyatspi.ROLE_ALERT, "image": pyatspi.ROLE_IMAGE}


def role_constant(role):
    return ROLES[role] if isinstance(role, str) else role


def role_name(role):
    return next((name for name, value in ROLES.items() if value == role), str(role))


def alive(accessible):
    """Whether an accessible found before still stands for its control."""
    try:
        return not accessible.getState().contains(pyatspi.STATE_DEFUNCT)
    except Exception:  # gone with its window
        return False


class Program:
    """The running tallyframe, seen through AT-SPI."""

    def __init__(self, desktop, process, scale=1.0):
        self.desktop = desktop
        self.process = process
        self.scale = scale  # Qt's QT_SCALE_FACTOR: screen pixels a pixel of its own
        self.found = {}  # (within, role, name) -> the accessible find() found there
        self.app = wait_for("tallyframe on the accessibility bus", self._find_app)

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "tallyframe" and app.get_process_id() == self.process.pid:
                return app
        return None

    def running(self):
        return self.process.poll() is None

    def window(self, title):
        """The shown window of that title, once the window manager shows it too: until
        then it may still take the activation from a window activated after it."""
        def probe():
            for window in self.app:
                if window is not None and window.name == title and window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
            return None
        window = wait_for(f"the window '{title}'", probe)
        if "DISPLAY" in self.desktop.env:
            wait_for(f"the window manager to show '{title}'", lambda: self.desktop.window_ids(title))
        return window

    def windows(self, title):
        return [w for w in self.app if w is not None and w.name == title
                and w.getState().contains(pyatspi.STATE_SHOWING)]

    def find(self, within, role, name):
        """The one accessible of that role (pyatspi.ROLE_...) and name inside within; fails
        naming it. Found once and kept while it lives: a walk of the tree takes dozens
        of calls over the bus, each answered by the program."""
        role = role_constant(role)
        key = (within, role, name)
        found = self.found.get(key)
        if found is not None and alive(found):
            return found

        def probe():
            matches = pyatspi.findAllDescendants(
                within, lambda o: o.getRole() == role and o.name == name)
            return matches[0] if len(matches) == 1 else None
        self.found[key] = wait_for(f"the {role_name(role)} '{name}' in '{within.name}'", probe)
        return self.found[key]

    @staticmethod
    def text(accessible):
        text = accessible.queryText()
        return text.getText(0, text.characterCount)

    def box(self, accessible):
        """Where accessible stands on the screen, (x, y, width, height) in screen pixels;
        AT-SPI gives the program's own, which its scale multiplies."""
        extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return tuple(round(self.scale * value)
                     for value in (extents.x, extents.y, extents.width, extents.height))

    def focused(self):
        def probe():
            found = pyatspi.findDescendant(
                self.app, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED))
            return found
        return wait_for("a focused widget", probe)

    def wait_for_text(self, accessible, expected):
        wait_for(f"'{accessible.name}' to read {expected!r}", lambda: self.text(accessible) == expected)

    def centre(self, accessible):
        x, y, w, h = self.box(accessible)
        return x + w // 2, y + h // 2

    def click(self, accessible, button=1):
        x, y = self.centre(accessible)
        self.desktop.xdotool("mousemove", "--sync", x, y, "click", button)

    def press(self, accessible, button=1):
        x, y = self.centre(accessible)
        self.desktop.xdotool("mousemove", "--sync", x, y, "mousedown", button)

    def release(self, button=1):
        self.desktop.xdotool("mouseup", button)

    def activate(self, title):
        ids = wait_for(f"an X window titled '{title}'", lambda: self.desktop.window_ids(title))
        self.desktop.xdotool("windowactivate", "--sync", ids[0])
        return ids[0]

    def choose(self, entry):
        """Picks an entry of the Options menu by its access keys, as a user would."""
        self.activate("Tallyframe")
        menu = self.find(self.app, pyatspi.ROLE_MENU_ITEM, "Options")
        self.desktop.keys("alt+o")
        wait_for("the Options menu to open", lambda: menu[0].getState().contains(pyatspi.STATE_SHOWING))
        self.desktop.keys({"Instructions": "i", "Default to 1 Hour": "1", "About": "a"}[entry])

    def wait_until_ended(self, timeout=WAIT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise DesktopError("tallyframe did not end") from None


def module_desktop(desktop):
    """The one desktop of a test module, not yet started, with the setUpModule and
    tearDownModule that start and close it around the module's tests."""
    return desktop, desktop.__enter__, desktop.close


class CalculatorTestCase(unittest.TestCase):
    """A test of the program on a desktop its module shares: start() runs it afresh
    with the calculator up and active, and it is ended after the test."""

    def start(self, desktop, env=None, args=()):
        self.program = desktop.launch(EXECUTABLE, env=env, args=args)
        self.addCleanup(desktop.end, self.program.process)
        self.calculator = self.program.window("Tallyframe")
        self.program.activate("Tallyframe")
        return self.program

    def field(self, name):
        return self.program.find(self.calculator, pyatspi.ROLE_TEXT, name)

    def button(self, name, window=None):
        return self.program.find(window or self.calculator, pyatspi.ROLE_PUSH_BUTTON, name)

    def figure(self, button=1):
        self.program.click(self.button("Figure"), button)

    def type_addresses(self, master, slave):
        """Types both addresses from the start, tabbing from field to field."""
        keys = []
        for value in master + slave:
            keys += list(value) + ["Tab"]
        self.program.desktop.keys(*keys)

    def wait_for_texts(self, names, expected):
        wait_for(f"{names} to read {expected}", lambda: self.texts(names) == expected)

    def wait_for_offset(self, expected):
        self.wait_for_texts(OFFSET, expected)

    def caption_pixels(self):
        caption = self.program.find(self.calculator, pyatspi.ROLE_LABEL, "OFFSET")
        return self.program.desktop.pixels(self.program.box(caption))

    def caption_is_red(self):
        return RED in self.caption_pixels()

    def caption_colour(self):
        """Which of yellow and red the OFFSET caption is drawn in on the screen."""
        pixels = self.caption_pixels()
        yellow, red = pixels.count(YELLOW), pixels.count(RED)
        self.assertNotEqual(yellow == 0, red == 0, f"caption pixels: {yellow} yellow, {red} red")
        return "yellow" if yellow else "red"

    def texts(self, names):
        return [self.program.text(self.field(name)) for name in names]

    def caret_and_selection(self, name):
        """Where the field's caret stands and the (start, end) of its selection, if any."""
        text = self.field(name).queryText()
        selection = text.getSelection(0) if text.getNSelections() else None
        return text.caretOffset, tuple(selection) if selection else None

    def wait_for_focus(self, name):
        wait_for(f"{name} to have the focus", lambda: self.program.focused().name == name)

    def calculator_active(self):
        return self.calculator.getState().contains(pyatspi.STATE_ACTIVE)

    def warning_box(self):
        return [w for w in self.program.windows("Tallyframe")
                if w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)]

    def wait_for_keyboard(self, box):
        """Waits until the box has the keyboard, its button the focus: keys sent before
        go to a window the box blocks, which drops them."""
        wait_for("the warning box to take the keyboard", lambda: pyatspi.findDescendant(
            box, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED)))

    def dismiss_warning(self):
        box = wait_for("the warning box", self.warning_box)[0]
        self.wait_for_keyboard(box)
        self.program.desktop.keys("Return")
        wait_for("the warning box to close", lambda: not self.warning_box())
        wait_for("the calculator to be active again", self.calculator_active)

    def open_context_menu(self, name=None):
        """Opens a field's context menu: the named one's by a right click, else the focused
        one's by the Menu key."""
        if name:
            self.program.click(self.field(name), 3)
        else:
            self.program.desktop.keys("Menu")
        wait_for("the context menu", lambda: "tallyframe" in visible_windows(
            self.program.desktop, self.program.process.pid))


class ProgramTestCase(CalculatorTestCase):
    """A test that begins with the program just started on its module's desktop (the
    module's global `desktop`), the calculator up and active."""

    def setUp(self):
        self.start(sys.modules[type(self).__module__].desktop)


# -- colours as the eye and WCAG see them ----------------------------------------------

def luminance(rgb):
    """WCAG 2 relative luminance of an (r, g, b) colour of 0..255 channels."""
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = map(linear, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    """WCAG 2 contrast ratio of two colours, 1 to 21."""
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def text_and_ground(pixels, width):
    """The text colour of a rectangle of text and the colours behind it: the ground is
    what its edge shows (a colour on at least a tenth of the edge, so a gradient gives
    several), the text the colour that stands out most from the ground (the cores of
    the strokes, where anti-aliasing leaves the text's own colour)."""
    height = len(pixels) // width
    edge = [pixels[y * width + x] for y in range(height) for x in range(width)
            if x in (0, width - 1) or y in (0, height - 1)]
    counts = {}
    for pixel in edge:
        counts[pixel] = counts.get(pixel, 0) + 1
    grounds = sorted(pixel for pixel, count in counts.items() if count * 10 >= len(edge))
    main = max(counts, key=counts.get)
    text = max(set(pixels), key=lambda pixel: contrast(pixel, main))
    return text, tuple(grounds)


def readability(text, grounds):
    """The contrast of a text against the least contrasting colour behind it."""
    return min(contrast(text, ground) for ground in grounds)


# -- Wayland -----------------------------------------------------------------------------

class WaylandDesktop(Desktop):
    """A headless weston in place of Xvfb and openbox, with a D-Bus session bus and the
    accessibility bus switched on as on the X desktop. Programs launched on it run
    natively on Wayland (QT_QPA_PLATFORM=wayland); there is no X input here, so they
    are driven through AT-SPI."""

    def _start(self):
        runtime = os.path.join(self.workdir.name, "runtime")
        os.makedirs(runtime, mode=0o700)
        socket = "wayland-tallyframe"  # the runtime directory is this desktop's alone
        width, height = self.size
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.workdir.name,
            "XDG_RUNTIME_DIR": runtime,
            "WAYLAND_DISPLAY": socket,
            "QT_QPA_PLATFORM": "wayland",
            "LANG": "C.UTF-8",
        }
        weston = self._service("weston", [
            "weston", "--backend=headless-backend.so", f"--socket={socket}", "--no-config",
            "--idle-time=0", f"--width={width}", f"--height={height}"])
        try:
            wait_for("weston's socket", lambda: weston.poll() is not None
                     or os.path.exists(os.path.join(runtime, socket)))
        except DesktopError:
            raise DesktopError(f"weston made no socket: {self.report('weston')}") from None
        if weston.poll() is not None:
            raise DesktopError(f"weston did not start: {self.report('weston')}")
        self._start_session_bus()
        self._switch_accessibility_on()


class KeyboardWaylandDesktop(WaylandDesktop):
    """Weston in a window of its own on an Xvfb, in place of the headless one: real X
    keys pressed there (keys(), key_down()) reach the program as weston's own Wayland
    key events, weston's keyboard focus on its newest window. The program still runs
    natively on Wayland, and is told of no X display."""

    def _start(self):
        runtime = os.path.join(self.workdir.name, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.workdir.name,
                    "XDG_RUNTIME_DIR": runtime, "LANG": "C.UTF-8"}
        self._start_x_server()
        self.x_display = self.env.pop("DISPLAY")
        socket = "wayland-tallyframe"
        width, height = self.size
        weston = self._service("weston", [
            "weston", "--backend=x11-backend.so", "--use-pixman", f"--socket={socket}",
            "--no-config", "--idle-time=0", f"--width={width - 24}", f"--height={height - 24}"],
            env={**self.env, "DISPLAY": self.x_display})
        try:
            wait_for("weston's window", lambda: weston.poll() is not None
                     or self._weston_window())
        except DesktopError:
            raise DesktopError(f"weston showed no window: {self.report('weston')}") from None
        if weston.poll() is not None:
            raise DesktopError(f"weston did not start: {self.report('weston')}")
        # No window manager gives it the X keyboard: it is given here, for good.
        self.display().set_input_focus(self._weston_window(), X.RevertToPointerRoot, X.CurrentTime)
        self.display().sync()
        self.env.update({"WAYLAND_DISPLAY": socket, "QT_QPA_PLATFORM": "wayland"})
        self._start_session_bus()
        self._switch_accessibility_on()

    def display(self):
        if self.x is None:
            self.x = xdisplay.Display(self.x_display)
        return self.x

    def _weston_window(self):
        for window in self.display().screen().root.query_tree().children:
            if (window.get_wm_class() or ("", ""))[1] == "Weston Compositor":
                return window
        return None


def trigger(program, entry):
    """Picks a menu entry through AT-SPI, as a screen reader's user does: its Press action."""
    item = program.find(program.app, pyatspi.ROLE_MENU_ITEM, entry)
    action = item.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


# -- a screen reader --------------------------------------------------------------------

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
        empty while it has not. Orca 43 and 48 log the signal, Orca 51 only that one came."""
        with open(self.log, encoding="utf-8", errors="replace") as log:
            text = log.read()
        signals = re.findall(r"exiting due to signal=(\d+) *\(?([^)\n]*)", text)
        if signals:
            number, name = signals[-1]
            which = f"signal {number} ({name or 'no name'})"
        elif "received shutdown signal" in text:
            which = "signal (SIGINT, SIGTERM or SIGQUIT: its log names none)"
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


# -- a drag from another program ------------------------------------------------------

def drag_from_outside(desktop, text, uri, target):
    """Drags text, and uri unless empty, from another program's window onto the screen
    point target, as from a file manager; gives once the drag has ended, dropped or
    refused."""
    name = f"dragsource-{len(desktop.processes)}"
    title = f"Drag of {text}"
    source = desktop.spawn_logged(name, [
        sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "dragsource.py"),
        title, text, uri])
    try:
        window = wait_for("the window to drag from", lambda: desktop.window_ids(title))[0]
        desktop.xdotool("windowmove", "--sync", window, 700, 500)
        start = (780, 550)
        desktop.xdotool("mousemove", "--sync", *start, "mousedown", 1)
        # At a hand's pace: GTK's drag source tells nobody when the target has answered
        # where the drag is, and lets go of a drag let go of before that.
        for step in range(1, 11):
            x = start[0] + (target[0] - start[0]) * step // 10
            y = start[1] + (target[1] - start[1]) * step // 10
            desktop.xdotool("mousemove", "--sync", x, y)
            time.sleep(0.05)
        time.sleep(0.3)
        desktop.xdotool("mouseup", 1)
        wait_for("the drag to end", lambda: "ended" in desktop.printed(name).split())
    finally:
        desktop.end(source)


# -- the X selections, owned from outside the program ---------------------------------

def _xclip(desktop, selection, *args, **kwargs):
    return subprocess.run(["xclip", "-selection", selection, *args], env=desktop.env, **kwargs)


def read_selection(desktop, selection, target="UTF8_STRING"):
    """What the owner of the selection ("clipboard" or "primary") gives for target."""
    return _xclip(desktop, selection, "-o", "-t", target, capture_output=True, timeout=WAIT).stdout


def own_selection(desktop, selection, data, target="UTF8_STRING"):
    """Makes an xclip, another X client, own the selection with data (bytes) offered as
    target only; it serves requests until another owner takes the selection."""
    owners = desktop.selection_owners
    previous = owners.get(selection)
    owner = subprocess.Popen(["xclip", "-quiet", "-selection", selection, "-t", target, "-i"],
                             env=desktop.env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, start_new_session=True)
    desktop.processes.append(owner)
    owners[selection] = owner
    owner.stdin.write(data)
    owner.stdin.close()

    def owned():  # the last owner that xclip was gives way when the new one takes over
        return ((previous is None or previous.poll() is not None)
                and read_selection(desktop, selection, target) == data)
    wait_for(f"xclip to own the {selection} selection", owned, timeout=3 * WAIT)
    return owner


def sanitizer_options():
    """The sanitizer build's options, passed on to the program from the test's own
    environment (CTest's asan preset sets them); none for other builds."""
    names = ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")
    return {name: os.environ[name] for name in names if name in os.environ}


def visible_windows(desktop, pid):
    """The titles of the visible X windows of process pid, popup menus included (those
    carry the program's name)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           env=desktop.env, capture_output=True, text=True).stdout.split()
    names = []
    for window_id in found:
        names.append(subprocess.run(["xdotool", "getwindowname", window_id], env=desktop.env,
                                    capture_output=True, text=True).stdout.strip())
    return names
