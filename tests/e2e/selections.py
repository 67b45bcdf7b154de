# SPDX-License-Identifier: GPL-3.0-or-later

"""What other programs give the program through the X server: the selections owned by
another X client, and a drag from another program's window."""
import os
import subprocess
import sys
import time

from .waiting import WAIT, wait_for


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
