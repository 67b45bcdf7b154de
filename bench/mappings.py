# SPDX-License-Identifier: GPL-3.0-or-later

"""Where two programs' resident memory lies, mapping by mapping, after their start.

usage: mappings.py BUILD_DIR [x11|wayland] [NAME=PROGRAM ...]

Starts each program (tallyframe and its floor unless told) on a desktop of its own,
as run.py does, and a second after its first paint sums /proc/PID/smaps by what is
mapped: each library, the executable, the heap, the anonymous maps. Prints the
resident KiB of each beside each other, largest difference first, and the count of
the dynamic loader's relocations and imported symbols of each executable, and the
libraries it needs in the order the loader searches them.
"""
import collections
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run  # noqa: E402


def by_mapping(pid, executable):
    sizes = collections.defaultdict(lambda: collections.Counter())
    name = None
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            fields = line.split()
            if "-" in fields[0] and len(fields[0]) > 8 and ":" not in fields[0]:
                path = fields[5] if len(fields) > 5 else "[anonymous]"
                if os.path.realpath(path) == os.path.realpath(executable):
                    path = "[the executable]"
                name = path
            elif fields[0] in ("Rss:", "Anonymous:", "Private_Dirty:"):
                sizes[name][fields[0].rstrip(":")] += int(fields[1])
    return sizes


def relocations(executable):
    out = subprocess.run(["readelf", "-rW", "--dyn-syms", executable], capture_output=True,
                         text=True).stdout
    count = sum(1 for line in out.splitlines() if "R_X86_64_" in line)
    imported = sum(1 for line in out.splitlines() if " UND " in line and "@" in line)
    return count, imported


# The loader looks each symbol up through these in this order, its libraries' lookups too.
def needed(executable):
    out = subprocess.run(["readelf", "-dW", executable], capture_output=True, text=True).stdout
    return [line.split("[", 1)[1].rstrip("]") for line in out.splitlines() if "(NEEDED)" in line]


def main():
    build = sys.argv[1]
    platform = sys.argv[2] if len(sys.argv) > 2 else "x11"
    programs = dict(arg.split("=", 1) for arg in sys.argv[3:]) or {
        "tallyframe": os.path.join(build, "app", "tallyframe"),
        "floor": os.path.join(build, "bench", "floor")}
    cpus = run.default_cpus()
    startwatch = os.path.join(build, "bench", "startwatch")
    home = tempfile.mkdtemp(prefix="tallyframe-mappings-")
    found = {}
    for name, program in programs.items():
        desktop = run.Desktop(platform, home, cpus["servers"])
        try:
            watch = run.Watch(startwatch, platform, program, desktop.env, cpus,
                              os.path.join(home, f"{name}.log"))
            found[name] = by_mapping(watch.pid, program)
            watch.end()
        finally:
            desktop.close()
    names = list(programs)
    rows = set().union(*(found[n] for n in names))
    diff = lambda row: found[names[0]][row]["Rss"] - found[names[-1]][row]["Rss"]
    print(f"{'resident KiB (anonymous, private dirty)':60} " + " ".join(f"{n:>26}" for n in names))
    for row in sorted(rows, key=lambda r: -abs(diff(r))):
        cells = [f"{found[n][row]['Rss']} ({found[n][row]['Anonymous']}, {found[n][row]['Private_Dirty']})"
                 for n in names]
        if any(found[n][row]["Rss"] for n in names):
            print(f"{row[-60:]:60} " + " ".join(f"{c:>26}" for c in cells))
    totals = [sum(found[n][r]["Rss"] for r in found[n]) for n in names]
    print(f"{'total':60} " + " ".join(f"{t:>26}" for t in totals))
    for name, program in programs.items():
        count, imported = relocations(program)
        print(f"{name}: {count} relocations, {imported} imported symbols; needs, in order: "
              + " ".join(needed(program)))


if __name__ == "__main__":
    main()
