# SPDX-License-Identifier: GPL-3.0-or-later

"""The desktop on Wayland: a headless weston, or weston in a window of an Xvfb whose
keys it passes on."""
import os

from Xlib import X
from Xlib import display as xdisplay

from .desktop import Desktop
from .waiting import DesktopError, wait_for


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
