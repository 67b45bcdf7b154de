# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up and memory of tallyframe against its floor and a bare Qt window, on two font sets.

usage: run.py BUILD_DIR [RUNS] [--also NAME=PROGRAM ...]
       run.py --markdown      (the tables of the latest results, as the READMEs show them)

Starts each program alternately in one Xvfb display after a warm-up, and measures
from outside, through X, tallyframe, the floor (its window in stock Qt widgets
with no logic, floor.cpp) and the bare window (baseline.cpp): the time from process start to its first window mapped
and painted, resident memory once idle and peak resident memory. It does so with
two font sets: the fonts installed on this machine ("fresh"), and those plus the
full Noto set ("noto"), which fontsets.py unpacks under BUILD_DIR and hands to
both programs through a private FONTCONFIG_FILE, so nothing installed changes.
Each run measures the four combinations back to back, in an order that turns
round every run. The tables give tallyframe's ratio to the floor and to the bare
window. --also adds a further program, such as an earlier or a trial build, to
every run, and prints its ratios beside Tallyframe's.
Prints a table per font set and writes them all as JSON to
bench/results/latest.json.
"""
import datetime
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# The desktop tests' package, e2e, from the folder that holds it.
sys.path.insert(0, os.path.join(HERE, "..", "tests"))
import fontsets  # noqa: E402
from e2e.xvfb import start_xvfb  # noqa: E402

IDLE_SECONDS = 1.0
WARM_UP = 3
REFERENCES = ("floor", "baseline")
KEYS = ("painted_ms", "mapped_ms", "idle_rss_kb", "peak_rss_kb")
ROWS = [("start-up to painted (ms)", "painted_ms"), ("start-up to mapped (ms)", "mapped_ms"),
        ("idle resident (KiB)", "idle_rss_kb"), ("peak resident (KiB)", "peak_rss_kb")]


def measure(startwatch, program, env):
    out = subprocess.run([startwatch, str(IDLE_SECONDS), program], env=env, check=True,
                         capture_output=True, text=True, timeout=60).stdout
    return json.loads(out)


def stripped_size(program):
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, "program")
        shutil.copy(program, copy)
        subprocess.run(["strip", copy], check=True)
        return os.path.getsize(copy)


def quartiles(values):
    ordered = sorted(values)
    quarter = max(1, len(ordered) // 4)
    return ordered[quarter - 1], ordered[-quarter]


def summary(values):
    low, high = quartiles(values)
    return {"median": statistics.median(values), "min": min(values), "max": max(values),
            "iqr": high - low}


def ratio_summary(pairs):
    # Each run's own ratio, tallyframe over the program measured beside it.
    each = [t / b for t, b in pairs]
    low, high = quartiles(each)
    return {"median": statistics.median(each), "q1": low, "q3": high}


def font_faces(env):
    out = subprocess.run(["fc-list", "--format", "%{file}:%{index}\n"], env=env, check=True,
                         capture_output=True, text=True).stdout
    return len(out.splitlines())


def ratio_cell(r):
    return f"{r['medians']:.3f} ({r['each']['q1']:.2f}..{r['each']['q3']:.2f})"


def tabulate(name, faces, runs, figures, ratios):
    print(f"\nfont set {name!r} ({faces} faces), {runs} runs, after {WARM_UP} warm-up runs;"
          f" ratios of medians, each run's ratio q1..q3 in brackets\n")
    print(f"{'figure':26} {'tallyframe':>20} {'floor':>20} {'baseline':>20}"
          f" {'to the floor':>19} {'to baseline':>19}")
    cell = lambda s: f"{s['median']:.1f} (iqr {s['iqr']:.1f})"
    for label, key in ROWS:
        t, f, b = (figures[p][key] for p in ("tallyframe", "floor", "baseline"))
        print(f"{label:26} {cell(t):>20} {cell(f):>20} {cell(b):>20}"
              f" {ratio_cell(ratios['floor'][key]):>19} {ratio_cell(ratios['baseline'][key]):>19}")


def ratios_to(samples, figures, font_set, name, reference):
    ratios = {}
    for key in KEYS:
        pairs = [(t[key], b[key]) for t, b in zip(samples[(font_set, name)],
                                                 samples[(font_set, reference)])]
        ratios[key] = {"medians": figures[name][key]["median"] /
                       figures[reference][key]["median"], "each": ratio_summary(pairs)}
    return ratios


def compare(also):
    print(f"\n{'also measured, ratio':26} "
          + " ".join(f"{name + ' to ' + reference:>19}" for name in also for reference in REFERENCES))
    for label, key in ROWS:
        cells = (ratio_cell(r[reference][key]) for r in also.values() for reference in REFERENCES)
        print(f"{label:26} " + " ".join(f"{cell:>19}" for cell in cells))


def markdown():
    with open(os.path.join(HERE, "results", "latest.json")) as latest:
        result = json.load(latest)
    labels = {"painted_ms": ("start to first window painted", "ms"),
              "mapped_ms": ("start to first window mapped", "ms"),
              "idle_rss_kb": ("resident memory when idle", "KiB"),
              "peak_rss_kb": ("peak resident memory", "KiB")}
    for name, font_set in result["font_sets"].items():
        print(f"{name} font set, {font_set['faces']} faces, {result['runs']} runs "
              f"({result['date'][:10]}); medians, interquartile range in brackets; ratios of"
              f" the medians, each run's own ratio q1 to q3 in brackets:\n")
        print("| figure | Tallyframe | same window in stock Qt | bare Qt window |"
              " Tallyframe / same window | Tallyframe / bare window |")
        print("|---|---|---|---|---|---|")
        for key, (label, unit) in labels.items():
            t, f, b = (font_set["figures"][p][key] for p in ("tallyframe", "floor", "baseline"))
            digits = 1 if unit == "ms" else 0
            cell = lambda s: f"{s['median']:.{digits}f} {unit} ({s['iqr']:.{digits}f})"
            ratio = lambda r: (f"{r['medians']:.3f} ({r['each']['q1']:.3f} to"
                               f" {r['each']['q3']:.3f})")
            print(f"| {label} | {cell(t)} | {cell(f)} | {cell(b)} |"
                  f" {ratio(font_set['ratios']['floor'][key])} |"
                  f" {ratio(font_set['ratios']['baseline'][key])} |")
        print()


def main():
    if sys.argv[1:] == ["--markdown"]:
        markdown()
        return
    args = sys.argv[1:]
    also = {}
    while "--also" in args:
        at = args.index("--also")
        name, _, path = args[at + 1].partition("=") if at + 1 < len(args) else ("", "", "")
        if not path or name in ("tallyframe", *REFERENCES):
            sys.exit("run.py: --also wants NAME=PROGRAM, NAME none of tallyframe, floor, baseline")
        if not os.access(path, os.X_OK):
            sys.exit(f"run.py: {path}: not a program that can be run")
        also[name] = os.path.abspath(path)
        del args[at:at + 2]
    build = args[0]
    runs = int(args[1]) if len(args) > 1 else 20
    programs = {"tallyframe": os.path.join(build, "app", "tallyframe"),
                "floor": os.path.join(build, "bench", "floor"),
                "baseline": os.path.join(build, "bench", "baseline"), **also}
    startwatch = os.path.join(build, "bench", "startwatch")
    home = tempfile.mkdtemp(prefix="tallyframe-bench-")
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    base_env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home,
                "XDG_RUNTIME_DIR": runtime, "LANG": "C.UTF-8"}
    sets = {"fresh": dict(base_env), "noto": dict(base_env)}
    noto = fontsets.prepare_noto(os.path.join(build, "bench-fonts"))
    sets["noto"]["FONTCONFIG_FILE"] = noto["config"]
    faces = {name: font_faces(env) for name, env in sets.items()}

    combinations = [(s, p) for s in sets for p in programs]
    samples = {combination: [] for combination in combinations}
    xvfb, display = start_xvfb()
    try:
        for i in range(WARM_UP + runs):
            for font_set, program in combinations if i % 2 == 0 else reversed(combinations):
                env = dict(sets[font_set], DISPLAY=display)
                result = measure(startwatch, programs[program], env)
                if i >= WARM_UP:
                    samples[(font_set, program)].append(result)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)

    sizes = {name: stripped_size(path) for name, path in programs.items()}
    compared = ["tallyframe", *also]
    result = {"date": datetime.datetime.now(datetime.timezone.utc).isoformat(timespec="seconds"),
              "runs": runs, "warm_up": WARM_UP, "idle_seconds": IDLE_SECONDS,
              "stripped_bytes": sizes, "noto_packages": noto["packages"], "font_sets": {}}
    for font_set in sets:
        figures = {p: {key: summary([s[key] for s in samples[(font_set, p)]]) for key in KEYS}
                   for p in programs}
        ratios = {name: {reference: ratios_to(samples, figures, font_set, name, reference)
                         for reference in REFERENCES} for name in compared}
        result["font_sets"][font_set] = {"faces": faces[font_set], "figures": figures,
                                         "ratios": ratios.pop("tallyframe")}
        tabulate(font_set, faces[font_set], runs, figures, result["font_sets"][font_set]["ratios"])
        if also:
            result["font_sets"][font_set]["also"] = ratios
            compare(ratios)

    print("\nstripped executables: " + ", ".join(f"{name} {size} B" for name, size in sizes.items()))
    os.makedirs(os.path.join(HERE, "results"), exist_ok=True)
    path = os.path.join(HERE, "results", "latest.json")
    with open(path + ".tmp", "w") as out:
        json.dump(result, out, indent=2)
    os.replace(path + ".tmp", path)
    print(f"written to {os.path.relpath(path)}")


if __name__ == "__main__":
    main()
