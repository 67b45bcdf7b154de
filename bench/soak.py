# SPDX-License-Identifier: GPL-3.0-or-later

"""Resident memory of one tallyframe over a long X storm.

usage: soak.py BUILD_DIR [--minutes 30] [--seed 1] [--heaptrack FILE]

Runs the seeded X storm of tests/e2e/storm_x11.py against BUILD_DIR/app/tallyframe on
its own X desktop for the given time, leaving out the actions that end the program
(Quit, and closing the calculator), so that one program lives through the whole
storm. The storm's own checks run after every burst as in the tests. Resident memory
is sampled once a second, the whole of it and the program's own part (RssAnon:
its heap and stacks, without the pages of its libraries and fonts that it maps and
shares); every five minutes the lowest and the highest sample of those five minutes
are printed, and at the end the lowest of each five minutes and how far those lie
apart over the last hour. It fails when the program ends before the storm, or
when the lowest sample of the last five minutes is more than 2 MiB above the
lowest of the five minutes before: memory that has levelled off stays within that.

With --heaptrack FILE the program runs with heaptrack's preload library and every
allocation goes to FILE (zstd), for heaptrack_print; two soaks of one seed and
different lengths, compared with heaptrack_print --diff, show what the longer one
still holds more of.
"""
import argparse
import os
import shutil
import subprocess
import sys
import threading
import time

# The desktop tests' package, e2e, from the folder that holds it.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from e2e.desktop import Desktop  # noqa: E402
from e2e.storm_x11 import Storm, StormFailure  # noqa: E402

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
        self.own = []  # (time, anonymous resident bytes) beside the storm's samples
        super().start()

    def _sample_memory(self, process):
        samples, own = self.samples, self.own
        while process.poll() is None:
            try:
                with open(f"/proc/{process.pid}/status") as status:
                    fields = dict(line.split(":", 1) for line in status)
            except OSError:
                return
            now = time.monotonic()
            samples.append((now, int(fields["VmRSS"].split()[0]) * 1024))
            own.append((now, int(fields["RssAnon"].split()[0]) * 1024))
            time.sleep(1.0)

    def samples_now(self):
        return list(self.samples), list(self.own)


class HeapRecord:
    """heaptrack's preload library in the program, writing to a pipe that heaptrack's
    interpreter reads into a zstd file, as the heaptrack script does it."""

    def __init__(self, workdir, output):
        heaptrack = shutil.which("heaptrack")
        if heaptrack is None:
            sys.exit("soak.py: --heaptrack needs heaptrack (apt install heaptrack)")
        library = os.path.join(os.path.dirname(os.path.realpath(heaptrack)), "..", "lib",
                               "heaptrack")
        fifo = os.path.join(workdir, "heaptrack.fifo")
        os.mkfifo(fifo)
        self.env = {"LD_PRELOAD": os.path.join(library, "libheaptrack_preload.so"),
                    "DUMP_HEAPTRACK_OUTPUT": fifo}
        # The interpreter's stdin is the pipe, opened once the program opens its end.
        self.interpreter = subprocess.Popen(
            ["sh", "-c", 'exec "$0" < "$1"', os.path.join(library, "libexec",
                                                          "heaptrack_interpret"), fifo],
            stdout=subprocess.PIPE)
        with open(output, "wb") as file:
            self.compressor = subprocess.Popen(["zstd", "-q", "-c"],
                                               stdin=self.interpreter.stdout, stdout=file)
        self.interpreter.stdout.close()

    def finish(self):
        """Waits for the record to be whole, once the program has ended."""
        self.interpreter.wait()
        self.compressor.wait()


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
        (low, high), (own_low, own_high) = (windows(samples, started, now)[index]
                                            for samples in soak.samples_now())
        index += 1
        print(f"minutes {(index - 1) * 5:3d} to {index * 5:3d}: lowest {mib(low)}, highest"
              f" {mib(high)} (its own {mib(own_low)} to {mib(own_high)}),"
              f" {soak.input.events} X events so far", flush=True)


def last_hour(found):
    """How far the lowest samples of the last hour's five minutes lie apart."""
    lows = [low for low, _ in found[-3600 // WINDOW_SECONDS:]]
    return (f"the last {len(lows) * WINDOW_SECONDS // 60} minutes {mib(min(lows))} to"
            f" {mib(max(lows))}, {mib(max(lows) - min(lows))} apart")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", help="the build folder, such as build/release")
    parser.add_argument("--minutes", type=float, default=30)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--heaptrack", metavar="FILE", help="record every allocation here")
    args = parser.parse_args()
    if args.minutes * 60 < 2 * WINDOW_SECONDS:
        parser.error("the soak compares two five minutes: give 10 minutes or more")
    executable = os.path.join(args.build, "app", "tallyframe")
    record = None
    with Desktop() as desktop:
        if args.heaptrack:
            record = HeapRecord(desktop.workdir.name, args.heaptrack)
        soak = Soak(desktop, executable, args.seed, log=lambda line: print(line, flush=True),
                    env=record.env if record else None)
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
    if record:
        record.finish()
    samples, own = soak.samples_now()
    found = windows(samples, started, args.minutes * 60)
    own_found = windows(own, started, args.minutes * 60)
    print(f"seed {args.seed}: {bursts} bursts, {soak.input.events} X events,"
          f" {soak.checks} offset checks, {time.monotonic() - started:.0f} s")
    if not found:
        print("soak.py: no whole five minutes sampled", file=sys.stderr)
        return 1
    for what, lows in (("resident memory", found), ("of the program's own memory", own_found)):
        print(f"the lowest {what} of each five minutes:"
              f" {', '.join(mib(low) for low, _ in lows)}; {last_hour(lows)}")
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
