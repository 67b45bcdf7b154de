# SPDX-License-Identifier: GPL-3.0-or-later

"""The X server of the desktop tests and the bench: an Xvfb at 96 dpi, on a display
number it picks itself."""
import os
import subprocess
import tempfile


def start_xvfb(spawn=subprocess.Popen, width=1024, height=768, log=None):
    """Starts Xvfb through spawn (Popen's arguments), its output to the file log (or to
    a file of its own, removed once it runs); gives its process and DISPLAY, or fails
    with what it printed and its exit status."""
    own_log = log is None
    if own_log:
        log = tempfile.NamedTemporaryFile(prefix="xvfb-", suffix=".log", delete=False).name
    read_end, write_end = os.pipe()
    try:
        with open(log, "ab") as output:
            xvfb = spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                          f"{width}x{height}x24", "-nolisten", "tcp", "-dpi", "96", "-noreset"],
                         pass_fds=[write_end], stdout=output, stderr=output)
    finally:
        os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    try:
        if not number:
            status = xvfb.wait()
            with open(log, errors="replace") as output:
                printed = output.read().strip() or "nothing"
            raise RuntimeError(f"Xvfb did not start: it ended with status {status} and"
                               f" printed:\n{printed}")
    finally:
        if own_log:
            os.unlink(log)
    return xvfb, f":{number}"
