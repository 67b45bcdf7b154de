# SPDX-License-Identifier: GPL-3.0-or-later

"""Waiting on the desktop: how long any one thing may take, and a failure that names
what never came and what went wrong with the desktops open in this process."""
import time

WAIT = 10.0  # seconds any one thing may take to appear

# Desktops open in this process, whose services a failed wait looks at.
open_desktops = []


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
                       (desktop.troubles() for desktop in open_desktops) if trouble)
    raise DesktopError(f"timed out waiting for {what}{detail}{troubles}")
