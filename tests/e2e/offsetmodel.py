# SPDX-License-Identifier: GPL-3.0-or-later

"""The independent model of how Figure reads the fields, in exact fractions, for the
desktop tests and the X storm to check the offset shown against."""
import math
import re
from fractions import Fraction

FRAMES_PER_HOUR, FRAMES_PER_MINUTE, FRAMES_PER_SECOND = 108000, 1800, 30
INT32_MAX = 2**31 - 1


def spelled_value(text):
    """A number is one or more ASCII digits with at most one decimal point; else 0."""
    if re.fullmatch(r"[0-9]*\.?[0-9]*", text) and text.strip("."):
        return Fraction(text)
    return Fraction(0)


def frames_of(texts):
    hours, minutes, seconds, frames = (spelled_value(t) for t in texts)
    return (hours * FRAMES_PER_HOUR + minutes * FRAMES_PER_MINUTE
            + seconds * FRAMES_PER_SECOND + frames)


def expected_offset(address_texts):
    """|floor(master) - slave| rounded half to even, split into the four texts."""
    difference = abs(math.floor(frames_of(address_texts[:4])) - frames_of(address_texts[4:]))
    total = min(round(difference), INT32_MAX)  # a Fraction rounds halves to even
    hours, rest = divmod(total, FRAMES_PER_HOUR)
    minutes, rest = divmod(rest, FRAMES_PER_MINUTE)
    seconds, frames = divmod(rest, FRAMES_PER_SECOND)
    return [str(hours), str(minutes), str(seconds), str(frames)]
