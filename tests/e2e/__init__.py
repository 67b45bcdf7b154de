# SPDX-License-Identifier: GPL-3.0-or-later

"""Tallyframe's desktop tests: the real program on a real X desktop (Xvfb, openbox,
D-Bus and the accessibility bus) or on weston, driven by real input and read back
the way assistive tools read it. The tests, the X storm and the screenshots run as
modules of this package from tests/, e.g. `python3 -m e2e.test_calculator`.

- waiting: how long anything may take, and the failure that names what never came
- xvfb: the X server, for the tests and the bench
- desktop: the desktop's processes (Xvfb, openbox, D-Bus) and the program started there
- x11: this process as an X client: real input through XTest and xdotool, windows
- pixels: the screen's pixels, and colours as the eye and WCAG see them
- program: the running program on the accessibility bus (AT-SPI)
- calculator: the calculator's fields, and the test cases built on them
- selections: the X selections and drags of other programs
- screenreader: Orca, and the speech-dispatcher of its own
- wayland: weston, headless or in a window of an Xvfb
- offsetmodel: the offset Figure should give, worked out in exact fractions
- storm_x11: the seeded storm of real X input; screenshot: the pictures of the windows

dragsource, hostileowner and hung_synthesizer are programs of their own, which the
tests start by their path.
"""
