# SPDX-License-Identifier: GPL-3.0-or-later

"""The X server of the desktop tests and the bench: an Xvfb at 96 dpi, on a display
number it picks itself."""
import os
import subprocess


def start_xvfb(spawn=subprocess.Popen, width=1024, height=768):
    """Starts Xvfb through spawn (Popen's arguments); gives its process and DISPLAY."""
    read_end, write_end = os.pipe()
    try:
        xvfb = spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                      f"{width}x{height}x24", "-nolisten", "tcp", "-dpi", "96"],
                     pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    finally:
        os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    return xvfb, f":{number}"
