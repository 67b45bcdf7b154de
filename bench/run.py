# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up, input, idle and memory of tallyframe against its floor and a bare Qt window.

usage: run.py BUILD_DIR [RUNS] [--release NAME] [--qt VERSION] [--platforms x11,wayland]
              [--noto] [--cpus MEASURED,SERVERS,WATCHER] [--also NAME=PROGRAM ...]
       run.py --markdown      (the tables of every release's latest results, as
                               bench/README.md shows them)

Each program measured, tallyframe, its floor (its window in stock Qt widgets with
no logic, floor.cpp), the bare window (baseline.cpp) and any --also, gets a desktop
of its own on each platform: on X11 an Xvfb with the openbox window manager and a
D-Bus session bus, on Wayland a headless weston with a session bus. Every run starts
each program in turn on its own desktops, in an order that turns round every run,
pinned to one core (the servers and the watch each on another), and watches it from
outside with startwatch: fork to first map and first paint, the CPU time to first
paint, resident and anonymous memory a second later, and on X11 the time from a key
to the repaint it causes. Then all of them sit idle together: from 15 s after the
last key, for 60 s (--idle-for), their context switches and CPU time are counted, and at the end
their memory is sampled again. One warm-up run comes first and is thrown away.

Prints medians with their quartiles and tallyframe's ratios to the floor and to
the bare window, and writes every figure to bench/results/RELEASE.json.
"""
import argparse
import datetime
import glob
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# The desktop tests' package, e2e, from the folder that holds it.
sys.path.insert(0, os.path.join(HERE, "..", "tests"))
import fontsets  # noqa: E402
from e2e.xvfb import start_xvfb  # noqa: E402

WARM_UP = 1
KEYS = 9  # the first key, then four pairs of BackSpace and 1
IDLE_AFTER = 15.0
IDLE_FOR = 60.0
REFERENCES = ("floor", "baseline")
# Rare events counted, mostly none: their ratios say nothing.
COUNTS = {"faults_painted"}
RELEASE_ORDER = ("bookworm", "trixie", "testing")
# (key, label, unit, decimals)
ROWS = [
    ("mapped_ms", "fork to first window mapped", "ms", 1),
    ("painted_ms", "fork to first paint", "ms", 1),
    ("cpu_painted_ms", "CPU time to first paint", "ms", 1),
    ("faults_painted", "major page faults (reads from the disk) to first paint", "", 0),
    ("rss_start_kb", "resident memory 1 s after first paint", "KiB", 0),
    ("anon_start_kb", "anonymous memory 1 s after first paint", "KiB", 0),
    ("rss_minute_kb", "resident memory after the idle minute", "KiB", 0),
    ("anon_minute_kb", "anonymous memory after the idle minute", "KiB", 0),
    ("key_first_ms", "first key to repaint", "ms", 2),
    ("key_ms", "later keys to repaint (median of 8)", "ms", 2),
    ("idle_switches", "context switches in the idle minute", "", 0),
    ("idle_cpu_ms", "CPU time in the idle minute", "ms", 1),
]


def pinned(cpu):
    return lambda: os.sched_setaffinity(0, {cpu})


def wait_for(what, ready, timeout=20.0):
    deadline = time.monotonic() + timeout
    while not ready():
        if time.monotonic() > deadline:
            raise RuntimeError(f"{what}: not ready in {timeout:.0f} s")
        time.sleep(0.05)


class Desktop:
    """A display of its own for one program: Xvfb, openbox and a session bus, or a
    headless weston and a session bus, their servers pinned to one core."""

    def __init__(self, platform, home, cpu):
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix=f"{platform}-", dir=home)
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home,
                    "XDG_RUNTIME_DIR": runtime, "LANG": "C.UTF-8"}
        log = os.path.join(self.folder, "services.log")
        self.log = open(log, "ab")
        spawn = lambda argv, **kwargs: self._spawn(argv, cpu, **kwargs)
        if platform == "x11":
            xvfb, self.env["DISPLAY"] = start_xvfb(
                lambda argv, **kwargs: self._spawn(argv, cpu, **{**kwargs, "stdout": self.log,
                                                                  "stderr": self.log}), log=log)
            self.processes.append(xvfb)
        else:
            socket = "wayland-bench"
            weston = spawn(["weston", "--backend=headless-backend.so", f"--socket={socket}",
                            "--no-config", "--idle-time=0", "--width=1024", "--height=768"])
            wait_for("weston", lambda: weston.poll() is not None
                     or os.path.exists(os.path.join(runtime, socket)))
            if weston.poll() is not None:
                raise RuntimeError(f"weston did not start; see {log}")
            self.env.update(WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland")
        bus = spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                    stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        bus.stdout.close()
        if not address:
            raise RuntimeError(f"dbus-daemon did not start; see {log}")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        if platform == "x11":
            openbox = spawn(["openbox", "--sm-disable"])
            wait_for("openbox", lambda: openbox.poll() is not None or "_NET_SUPPORTING_WM_CHECK"
                     in subprocess.run(["xprop", "-root"], env=self.env, capture_output=True,
                                       text=True).stdout)
            if openbox.poll() is not None:
                raise RuntimeError(f"openbox did not start; see {log}")

    def _spawn(self, argv, cpu, **kwargs):
        kwargs.setdefault("stdout", self.log)
        kwargs.setdefault("stderr", self.log)
        process = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL,
                                   preexec_fn=pinned(cpu), **kwargs)
        self.processes.append(process)
        return process

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
        for process in self.processes:
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.log.close()


class Watch:
    """One program started by startwatch, which answers with its start-up figures and
    keeps it running until told."""

    def __init__(self, startwatch, platform, program, env, cpus, log):
        keys = KEYS if platform == "x11" else 0
        self.log = log
        with open(log, "ab") as output:
            self.process = subprocess.Popen(
                [startwatch, platform, "--cpu", str(cpus["measured"]), "--keys", str(keys),
                 program], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                stderr=output, preexec_fn=pinned(cpus["watcher"]))
        line = self.process.stdout.readline()
        if not line:
            self.process.wait()
            with open(log, errors="replace") as output:
                raise RuntimeError(f"startwatch {platform} {program} failed:\n{output.read()[-3000:]}")
        self.figures = json.loads(line)
        self.last_input = time.monotonic()
        keys = self.figures.pop("key_ms")
        self.figures["key_first_ms"] = keys[0] if keys else None
        self.figures["key_ms"] = statistics.median(keys[1:]) if len(keys) > 1 else None
        self.pid = self.figures.pop("pid")

    def counters(self):
        """Each thread's CPU time in ns and context switches now, by thread id."""
        threads = {}
        task_dir = f"/proc/{self.pid}/task"
        for task in os.listdir(task_dir):
            try:
                with open(f"{task_dir}/{task}/schedstat") as schedstat:
                    cpu_ns = int(schedstat.read().split()[0])
                switches = 0
                with open(f"{task_dir}/{task}/status") as status:
                    for line in status:
                        if line.startswith(("voluntary_ctxt_switches:",
                                            "nonvoluntary_ctxt_switches:")):
                            switches += int(line.split()[1])
                threads[task] = (cpu_ns, switches)
            except (FileNotFoundError, ProcessLookupError):
                continue
        return threads

    def memory(self):
        values = {}
        with open(f"/proc/{self.pid}/status") as status:
            for line in status:
                name, _, value = line.partition(":")
                values[name] = value
        return int(values["VmRSS"].split()[0]), int(values["RssAnon"].split()[0])

    def end(self):
        self.process.stdin.close()
        self.process.stdout.close()
        try:
            self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def quartiles(values):
    if len(values) == 1:
        return values[0], values[0]
    q1, _, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q1, q3


def summary(values):
    values = [v for v in values if v is not None]
    if not values:
        return None
    q1, q3 = quartiles(values)
    return {"median": statistics.median(values), "q1": q1, "q3": q3, "min": min(values),
            "max": max(values), "values": values}


def ratios(mine, theirs, figures_mine, figures_theirs, key):
    if key in COUNTS or figures_mine.get(key) is None or figures_theirs.get(key) is None:
        return None
    each = [m[key] / t[key] for m, t in zip(mine, theirs)
            if m.get(key) is not None and t.get(key) and m[key] is not None]
    if not each or not figures_theirs[key]["median"]:
        return None
    q1, q3 = quartiles(each)
    return {"medians": figures_mine[key]["median"] / figures_theirs[key]["median"],
            "each": {"median": statistics.median(each), "q1": q1, "q3": q3}}


def cell(summary_, decimals, unit=""):
    if summary_ is None:
        return "—"
    unit = f" {unit}" if unit else ""
    return (f"{summary_['median']:.{decimals}f}{unit} ({summary_['q1']:.{decimals}f} to"
            f" {summary_['q3']:.{decimals}f})")


def ratio_cell(ratio):
    if ratio is None:
        return "—"
    return f"{ratio['medians']:.3f} ({ratio['each']['q1']:.3f} to {ratio['each']['q3']:.3f})"


def tables(result):
    """The Markdown tables of one release's results."""
    lines = []
    for group, data in result["groups"].items():
        platform, font_set = group.split("/")
        where = ("X11: Xvfb, openbox and a session bus" if platform == "x11"
                 else "Wayland: headless weston and a session bus")
        lines.append(f"**{result['release']}, Qt {result['qt']}, {where}**, {font_set} font set"
                     f" ({data['faces']} faces), {result['runs']} runs ({result['date'][:10]});"
                     " medians, quartiles in brackets; ratios of the medians, each run's own"
                     " ratio q1 to q3 in brackets:\n")
        others = [name for name in data["figures"] if name not in ("tallyframe", *REFERENCES)]
        lines.append("| figure | Tallyframe | same window in stock Qt | bare Qt window | "
                     + "".join(f"{name} | " for name in others)
                     + "Tallyframe / same window | Tallyframe / bare window |")
        lines.append("|---" * (6 + len(others)) + "|")
        for key, label, unit, decimals in ROWS:
            if all(data["figures"][name].get(key) is None for name in data["figures"]):
                continue
            cells = [cell(data["figures"][name].get(key), decimals, unit)
                     for name in ("tallyframe", *REFERENCES, *others)]
            cells += [ratio_cell(data["ratios"]["tallyframe"][reference].get(key))
                      for reference in REFERENCES]
            lines.append(f"| {label} | " + " | ".join(cells) + " |")
        for name in others:
            if name in data["ratios"]:
                row = [ratio_cell(data["ratios"][name][reference].get(key))
                       for key in ("painted_ms", "cpu_painted_ms", "rss_start_kb")
                       for reference in ("floor",)]
                lines.append(f"\n{name} / same window: first paint {row[0]}, CPU {row[1]},"
                             f" resident {row[2]}")
        lines.append("")
    return "\n".join(lines)


def markdown():
    found = {}
    for path in glob.glob(os.path.join(HERE, "results", "*.json")):
        with open(path) as file:
            result = json.load(file)
        if "groups" in result:
            found[result["release"]] = result
    order = sorted(found, key=lambda r: RELEASE_ORDER.index(r) if r in RELEASE_ORDER else 99)
    for release in order:
        print(tables(found[release]))


def font_faces(env):
    out = subprocess.run(["fc-list", "--format", "%{file}:%{index}\n"], env=env, check=True,
                         capture_output=True, text=True).stdout
    return len(out.splitlines())


def default_cpus():
    cores = sorted(os.sched_getaffinity(0))
    if len(cores) < 3:
        sys.exit("run.py: needs three cores, one each for the programs, the servers and the watch")
    return {"measured": cores[-1], "servers": cores[-2], "watcher": cores[-3]}


def parse():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("runs", nargs="?", type=int, default=5)
    parser.add_argument("--release", default=None)
    parser.add_argument("--qt", default="?")
    parser.add_argument("--platforms", default="x11,wayland")
    parser.add_argument("--noto", action="store_true",
                        help="also measure with the full Noto font set of a usual desktop")
    parser.add_argument("--cpus", help="cores for the programs, the servers and the watch")
    parser.add_argument("--idle-for", type=float, default=IDLE_FOR, help=argparse.SUPPRESS)
    parser.add_argument("--also", action="append", default=[], metavar="NAME=PROGRAM")
    return parser.parse_intermixed_args()


def main():
    if sys.argv[1:] == ["--markdown"]:
        markdown()
        return
    args = parse()
    if args.cpus:
        measured, servers, watcher = (int(c) for c in args.cpus.split(","))
        cpus = {"measured": measured, "servers": servers, "watcher": watcher}
    else:
        cpus = default_cpus()
    build = args.build
    programs = {"tallyframe": os.path.join(build, "app", "tallyframe"),
                "floor": os.path.join(build, "bench", "floor"),
                "baseline": os.path.join(build, "bench", "baseline")}
    for also in args.also:
        name, _, path = also.partition("=")
        if not path or name in programs:
            sys.exit("run.py: --also wants NAME=PROGRAM, NAME none of tallyframe, floor, baseline")
        if not os.access(path, os.X_OK):
            sys.exit(f"run.py: {path}: not a program that can be run")
        programs[name] = os.path.abspath(path)
    startwatch = os.path.join(build, "bench", "startwatch")
    if not os.access(startwatch, os.X_OK):
        sys.exit("run.py: no startwatch in the build (it needs libxcb-damage0-dev and"
                 " libxcb-xtest0-dev, which ./dev.sh bench installs)")
    release = args.release or subprocess.run(
        ["sh", "-c", ". /etc/os-release && echo ${VERSION_CODENAME:-$ID}"],
        capture_output=True, text=True).stdout.strip()
    platforms = args.platforms.split(",")

    home = tempfile.mkdtemp(prefix="tallyframe-bench-")
    font_sets = {"fresh": {}}
    noto_packages = None
    if args.noto:
        noto = fontsets.prepare_noto(os.path.join(build, "bench-fonts"))
        font_sets["noto"] = {"FONTCONFIG_FILE": noto["config"]}
        noto_packages = noto["packages"]
    faces = {name: font_faces({"PATH": os.environ.get("PATH", "/usr/bin:/bin"), **extra})
             for name, extra in font_sets.items()}
    combinations = [(p, f, name) for p in platforms for f in font_sets for name in programs]
    samples = {combination: [] for combination in combinations}
    desktops = {}
    print(f"run.py: {release}, Qt {args.qt}: {args.runs} runs after {WARM_UP} warm-up,"
          f" programs on core {cpus['measured']}, servers on {cpus['servers']},"
          f" the watch on {cpus['watcher']}", flush=True)
    try:
        for platform, font_set, name in combinations:
            desktops[(platform, font_set, name)] = Desktop(platform, home, cpus["servers"])
        for i in range(WARM_UP + args.runs):
            order = combinations if i % 2 == 0 else list(reversed(combinations))
            watches = {}
            try:
                for combination in order:
                    platform, font_set, name = combination
                    env = {**desktops[combination].env, **font_sets[font_set]}
                    log = os.path.join(desktops[combination].folder, "programs.log")
                    watches[combination] = Watch(startwatch, platform, programs[name], env,
                                                 cpus, log)
                if i >= WARM_UP:
                    idle(watches, args.idle_for)
                    for combination, watch in watches.items():
                        samples[combination].append(watch.figures)
            finally:
                for watch in watches.values():
                    watch.end()
            print(f"run.py: {'warm-up' if i < WARM_UP else f'run {i - WARM_UP + 1}'} done",
                  flush=True)
    finally:
        for desktop in desktops.values():
            desktop.close()
        shutil.rmtree(home, ignore_errors=True)

    result = {"release": release, "qt": args.qt,
              "date": datetime.datetime.now(datetime.timezone.utc).isoformat(timespec="seconds"),
              "runs": args.runs, "warm_up": WARM_UP, "idle_after_s": IDLE_AFTER,
              "idle_for_s": args.idle_for, "cpus": cpus, "groups": {}}
    if noto_packages:
        result["noto_packages"] = noto_packages
    keys = [row[0] for row in ROWS]
    for platform in platforms:
        for font_set in font_sets:
            figures = {name: {key: summary([s.get(key) for s in samples[(platform, font_set, name)]])
                              for key in keys} for name in programs}
            compared = {name: {reference: {key: ratios(samples[(platform, font_set, name)],
                                                       samples[(platform, font_set, reference)],
                                                       figures[name], figures[reference], key)
                                           for key in keys}
                               for reference in REFERENCES}
                        for name in programs if name not in REFERENCES}
            result["groups"][f"{platform}/{font_set}"] = {
                "faces": faces[font_set], "figures": figures, "ratios": compared}
    print()
    print(tables(result))
    os.makedirs(os.path.join(HERE, "results"), exist_ok=True)
    path = os.path.join(HERE, "results", f"{release}.json")
    with open(path + ".tmp", "w") as out:
        json.dump(result, out, indent=1)
    os.replace(path + ".tmp", path)
    print(f"written to {os.path.relpath(path)}")


def idle(watches, seconds):
    """From IDLE_AFTER s after the last key, for IDLE_FOR s: each program's context
    switches and CPU time, and then its memory."""
    start = max(watch.last_input for watch in watches.values()) + IDLE_AFTER
    time.sleep(max(0.0, start - time.monotonic()))
    before = {c: watch.counters() for c, watch in watches.items()}
    time.sleep(seconds)
    for combination, watch in watches.items():
        # What each thread living at the end did since the start or since it began; a
        # thread that ended in between takes its counts with it.
        after = watch.counters()
        earlier = before[combination]
        watch.figures["idle_cpu_ms"] = sum(
            cpu - earlier.get(tid, (0, 0))[0] for tid, (cpu, _) in after.items()) / 1e6
        watch.figures["idle_switches"] = sum(
            n - earlier.get(tid, (0, 0))[1] for tid, (_, n) in after.items())
        watch.figures["idle_threads_ended"] = len(set(earlier) - set(after))
        watch.figures["rss_minute_kb"], watch.figures["anon_minute_kb"] = watch.memory()


if __name__ == "__main__":
    main()
