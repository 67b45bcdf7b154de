# SPDX-License-Identifier: GPL-3.0-or-later

"""The running program on the accessibility bus: its windows and controls found through
AT-SPI and read the way a screen reader reads them, and clicked where they stand."""
import subprocess

import pyatspi

from .waiting import WAIT, DesktopError, wait_for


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

    def choose(self, entry, held=0.02):
        """Picks an entry of the Options menu by its access keys, as a user would, each
        key held for held seconds."""
        self.activate("Tallyframe")
        menu = self.find(self.app, pyatspi.ROLE_MENU_ITEM, "Options")
        self.desktop.keys("alt+o", held=held)
        wait_for("the Options menu to open", lambda: menu[0].getState().contains(pyatspi.STATE_SHOWING))
        self.desktop.keys({"Instructions": "i", "Default to 1 Hour": "1", "About": "a"}[entry],
                          held=held)

    def wait_until_ended(self, timeout=WAIT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise DesktopError("tallyframe did not end") from None


def drawn(accessible):
    """Whether accessible has a place on the screen: a secondary window's texts given
    whole, as one more text of the window's, have none (Qt 6.4 gives them no Component
    at all, later Qt an empty one)."""
    try:
        extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return False
    return extents.width > 0 and extents.height > 0


def trigger(program, entry):
    """Picks a menu entry through AT-SPI, as a screen reader's user does: its Press action."""
    item = program.find(program.app, pyatspi.ROLE_MENU_ITEM, entry)
    action = item.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)
