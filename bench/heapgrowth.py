# SPDX-License-Identifier: GPL-3.0-or-later

"""What a program held more of at one time of a heaptrack record than at an earlier.

usage: heapgrowth.py RECORD FROM TO [heaptrack_print options]

RECORD is a heaptrack record (zstd), such as soak.py --heaptrack writes; FROM and TO
are minutes since the program started. heaptrack_print counts what was never freed
as leaked, and a soak ends its program cleanly, so the record's own leaks are only
what the program never frees. This cuts the record at the two times, so that each
cut's "leaks" are what the program held then, and prints heaptrack_print's
difference of the two: every allocation site by the bytes it held more of at TO.
"""
import os
import subprocess
import sys
import tempfile


def cut(record, minutes, folder):
    """Two records: the first FROM and TO minutes of RECORD, by heaptrack's own clock
    lines ("c" and the milliseconds in hexadecimal)."""
    limits = [int(minute * 60_000) for minute in minutes]
    paths = [os.path.join(folder, f"{minute:g}.zst") for minute in minutes]
    outputs = [open(path, "wb") for path in paths]
    writers = [subprocess.Popen(["zstd", "-q", "-c"], stdin=subprocess.PIPE, stdout=output)
               for output in outputs]
    reader = subprocess.Popen(["zstd", "-q", "-dc", record], stdout=subprocess.PIPE)
    open_writers = list(zip(limits, writers))
    for line in reader.stdout:
        if line.startswith(b"c "):
            now = int(line[2:], 16)
            while open_writers and now > open_writers[0][0]:
                open_writers.pop(0)[1].stdin.close()
            if not open_writers:
                break
        for _, writer in open_writers:
            writer.stdin.write(line)
    reader.kill()
    reader.wait()
    for _, writer in open_writers:
        writer.stdin.close()
    for writer, output in zip(writers, outputs):
        writer.wait()
        output.close()
    return paths


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__.split("\n\n")[1])
    record, start, end = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
    if not start < end:
        sys.exit("heapgrowth.py: FROM must come before TO")
    with tempfile.TemporaryDirectory() as folder:
        earlier, later = cut(record, [start, end], folder)
        return subprocess.run(["heaptrack_print", "-f", later, "-d", earlier, "-l", "1",
                               "-p", "0", "-a", "0", "-T", "0", *sys.argv[4:]]).returncode


if __name__ == "__main__":
    sys.exit(main())
