# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up and memory of tallyframe against a bare Qt window, in one run.

usage: run.py BUILD_DIR [RUNS]

Starts each program alternately (A B A B ...) in its own Xvfb display after a
warm-up, and measures from outside, through X: the time from process start to its
first window mapped and painted, resident memory once idle and peak resident
memory. Adds the stripped executables' sizes, prints a table and writes it as
JSON under bench/results/.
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
IDLE_SECONDS = 1.0
WARM_UP = 3


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp", "-dpi", "96"], pass_fds=[write_end],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    return xvfb, f":{number}"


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


def summary(values):
    ordered = sorted(values)
    quarter = max(1, len(ordered) // 4)
    return {"median": statistics.median(ordered), "min": ordered[0], "max": ordered[-1],
            "iqr": ordered[-quarter] - ordered[quarter - 1]}


def main():
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    programs = {"tallyframe": os.path.join(build, "app", "tallyframe"),
                "baseline": os.path.join(build, "bench", "baseline")}
    startwatch = os.path.join(build, "bench", "startwatch")
    xvfb, display = start_display()
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": display,
           "HOME": tempfile.mkdtemp(prefix="tallyframe-bench-"), "LANG": "C.UTF-8"}
    samples = {name: [] for name in programs}
    try:
        for i in range(WARM_UP + runs):
            for name, program in programs.items():
                result = measure(startwatch, program, env)
                if i >= WARM_UP:
                    samples[name].append(result)
    finally:
        xvfb.terminate()
        xvfb.wait()

    figures = {}
    for name in programs:
        figures[name] = {key: summary([s[key] for s in samples[name]])
                         for key in ("painted_ms", "mapped_ms", "idle_rss_kb", "peak_rss_kb")}
        figures[name]["stripped_bytes"] = stripped_size(programs[name])

    rows = [("start-up to painted (ms)", "painted_ms"), ("start-up to mapped (ms)", "mapped_ms"),
            ("idle resident (KiB)", "idle_rss_kb"), ("peak resident (KiB)", "peak_rss_kb")]
    ratios = {}
    print(f"{runs} runs each, alternating, after {WARM_UP} warm-up runs each\n")
    print(f"{'figure':26} {'tallyframe':>22} {'baseline':>22} {'ratio':>7}")
    for label, key in rows:
        t, b = figures["tallyframe"][key], figures["baseline"][key]
        ratios[key] = t["median"] / b["median"]
        cell = lambda s: f"{s['median']:.1f} (iqr {s['iqr']:.1f})"
        print(f"{label:26} {cell(t):>22} {cell(b):>22} {ratios[key]:7.3f}")
    t, b = figures["tallyframe"]["stripped_bytes"], figures["baseline"]["stripped_bytes"]
    ratios["stripped_bytes"] = t / b
    print(f"{'stripped executable (B)':26} {t:>22} {b:>22} {t / b:7.3f}")

    result = {"date": datetime.datetime.now(datetime.timezone.utc).isoformat(timespec="seconds"),
              "runs": runs, "warm_up": WARM_UP, "idle_seconds": IDLE_SECONDS,
              "figures": figures, "ratios": ratios}
    os.makedirs(os.path.join(HERE, "results"), exist_ok=True)
    path = os.path.join(HERE, "results", "latest.json")
    with open(path, "w") as out:
        json.dump(result, out, indent=2)
    print(f"\nwritten to {os.path.relpath(path)}")


if __name__ == "__main__":
    main()
