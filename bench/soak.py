# SPDX-License-Identifier: GPL-3.0-or-later

"""Resident memory of one tallyframe over a long X storm.

usage: soak.py BUILD_DIR [--minutes 30] [--seed 1]

Runs the seeded X storm of tests/e2e/storm_x11.py against BUILD_DIR/app/tallyframe on
its own X desktop for the given time, leaving out the actions that end the program
(Quit, and closing the calculator), so that one program lives through the whole
storm. The storm's own checks run after every burst as in the tests. Resident memory
is sampled once a second; every five minutes the lowest and the highest sample of
those five minutes are printed. It fails when the program ends before the storm, or
when the lowest sample of the last five minutes is more than 2 MiB above the
lowest of the five minutes before: memory that has levelled off stays within that.
"""
import argparse
import os
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from desktop import Desktop  # noqa: E402
from storm_x11 import Storm, StormFailure  # noqa: E402

WINDOW_SECONDS = 300
LEVEL_SLACK = 2 << 20


def ends_program(action):
    """Quit, clicked or pressed with Space or Return once Tab has reached it, and
    closing the calculator or what may turn out to be it."""
    kind = action[0]
    if kind in ("keys", "context"):  # a context key on a button opens no menu
        return any(key in ("space", "Return") for key in action[1:])
    if kind == "click":
        return action[2][0] == "Quit"
    if kind == "close":  # Alt+F4 closes the calculator when the activation goes astray
        return action[2] == "Tallyframe" or action[1] == "alt+F4"
    return kind == "warn-close"


class Soak(Storm):
    """The storm without the actions that end the program, which it must outlive."""

    def _action(self, rng):
        while True:
            action, cost = super()._action(rng)
            if not ends_program(action):
                return action, cost

    def start(self):
        if self.program is not None:
            self.fail("the program ended in the soak")
        super().start()

    def samples_now(self):
        return list(self.samples)


def mib(size):
    return f"{size / (1 << 20):.1f} MiB"


def windows(samples, started, seconds):
    """(lowest, highest) of the samples of each whole five minutes since started."""
    found = []
    for index in range(int(seconds // WINDOW_SECONDS)):
        low, high = started + index * WINDOW_SECONDS, started + (index + 1) * WINDOW_SECONDS
        inside = [rss for at, rss in samples if low <= at < high]
        if inside:
            found.append((min(inside), max(inside)))
    return found


def report_every_window(soak, started, done):
    index = 0
    while not done.wait(1.0):
        now = time.monotonic()
        if now < started + (index + 1) * WINDOW_SECONDS:
            continue
        low, high = windows(soak.samples_now(), started, now)[index]
        index += 1
        print(f"minutes {(index - 1) * 5:3d} to {index * 5:3d}: lowest {mib(low)}, highest"
              f" {mib(high)}, {soak.input.events} X events so far", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", help="the build folder, such as build/release")
    parser.add_argument("--minutes", type=float, default=30)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    if args.minutes * 60 < 2 * WINDOW_SECONDS:
        parser.error("the soak compares two five minutes: give 10 minutes or more")
    executable = os.path.join(args.build, "app", "tallyframe")
    with Desktop() as desktop:
        soak = Soak(desktop, executable, args.seed, log=lambda line: print(line, flush=True))
        started = time.monotonic()
        done = threading.Event()
        reporter = threading.Thread(target=report_every_window, args=(soak, started, done))
        reporter.start()
        try:
            bursts = soak.run(0, 10**9, None, until=started + args.minutes * 60)
        except StormFailure as failure:
            print(failure, file=sys.stderr)
            return 1
        finally:
            done.set()
            reporter.join()
    found = windows(soak.samples_now(), started, args.minutes * 60)
    print(f"seed {args.seed}: {bursts} bursts, {soak.input.events} X events,"
          f" {soak.checks} offset checks, {time.monotonic() - started:.0f} s; the lowest"
          f" resident memory of each five minutes: {', '.join(mib(low) for low, _ in found)}")
    if len(found) < 2:
        print("soak.py: fewer than two whole five minutes sampled", file=sys.stderr)
        return 1
    if found[-1][0] > found[-2][0] + LEVEL_SLACK:
        print(f"soak.py: memory still grows: the lowest sample of the last five minutes,"
              f" {mib(found[-1][0])}, is more than {mib(LEVEL_SLACK)} above the five"
              f" minutes before, {mib(found[-2][0])}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
