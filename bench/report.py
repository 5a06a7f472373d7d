# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes docs/performance.md and its plot from what scripts/bench measured.

usage: report.py OUT

OUT holds, for each processor N that a measurement ran on alone,
figures.cpuN.json (Google Benchmark's JSON) and startup.cpuN.txt ("heron MS
KB" and "empty MS KB" lines), and further places.json, box.txt, paste.txt
("NAME VALUE" lines) and, where
measured, windows_startup.cpuN.txt, windows_size.txt, web.cpuN.txt,
web_startup.txt, web_box.txt, web_paste.txt and web_size.txt. Each ratio is taken per processor; the best processor's is
the figure, since a processor that the machine shares with other work slows
the throughput of both sides unevenly. Prints one line per limit, figure and
ratio, the ratios last.
"""

import glob
import json
import os
import platform
import re
import statistics
import string
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
out = sys.argv[1]


def processors(pattern):
    found = {}
    for path in glob.glob(os.path.join(out, pattern.replace("N", "*"))):
        number = int(re.search(r"cpu(\d+)", path).group(1))
        found[number] = path
    return dict(sorted(found.items()))


def medians(path):
    return {b["run_name"]: b for b in json.load(open(path))["benchmarks"]
            if b.get("aggregate_name") == "median"}


def pairs(path):
    sides = {}
    for line in open(path):
        who, *values = line.split()
        sides.setdefault(who, []).append([float(v) for v in values])
    return sides


bars = {"loop": 0.4, "loop_floor": 1.5, "text_to_float": 0.6, "float_to_text": 1.5,
        "startup": 1.15, "rss": 1.10, "windows_startup": 1.2, "web_loop": 1.4}
for browser in ("chromium", "firefox"):
    for where in ("", "_file"):
        bars[f"web_startup_{browser}{where}"] = 1.5
        bars[f"web_first_key_{browser}{where}"] = 1.5
        bars[f"web_first_compute_{browser}{where}"] = 3.0

# Each ratio on each processor.
per_cpu = {}
figures_by_cpu = {cpu: medians(path) for cpu, path in processors("figures.cpuN.json").items()}
for cpu, figures in figures_by_cpu.items():
    def ns(name, key="real_time"):
        return figures[name][key]
    ratios = {}
    if "BM_BareLoop" in figures:  # only where the 80-bit type exists
        ratios["loop"] = ns("BM_HeronLoop", "ns_per_loop") / ns("BM_BareLoop", "ns_per_loop")
    ratios["loop_floor"] = ns("BM_HeronLoop", "ns_per_loop") / ns("BM_PlainLoop", "ns_per_loop")
    ratios["text_to_float"] = ns("BM_TextToFloat") / ns("BM_Strtold")
    ratios["float_to_text"] = ns("BM_FloatToText") / ns("BM_Snprintf")
    for name, value in ratios.items():
        per_cpu.setdefault(name, {})[cpu] = value
for cpu, path in processors("startup.cpuN.txt").items():
    sides = pairs(path)
    heron, empty = sides["heron"], sides["empty"]
    per_cpu.setdefault("startup", {})[cpu] = (statistics.median(m for m, _ in heron)
                                             / statistics.median(m for m, _ in empty))
    per_cpu.setdefault("rss", {})[cpu] = (statistics.median(k for _, k in heron)
                                         / statistics.median(k for _, k in empty))
for cpu, path in processors("windows_startup.cpuN.txt").items():
    sides = pairs(path)
    per_cpu.setdefault("windows_startup", {})[cpu] = (
        statistics.median(m for (m,) in sides["heron"])
        / statistics.median(m for (m,) in sides["empty"]))
for cpu, path in processors("web.cpuN.txt").items():
    for line in open(path):
        name, value = line.split()
        per_cpu.setdefault(name, {})[cpu] = float(value)
ratios = {name: min(values.values()) for name, values in per_cpu.items()}

# What a user feels, from the first processor's run.
figures = next(iter(figures_by_cpu.values()))


def us(name):  # the median of a whole compute command, in microseconds
    b = figures[name]
    return b["real_time"] * {"ns": 1e-3, "us": 1, "ms": 1e3}[b["time_unit"]]


limits = [
    ("end_zero_322_places_us", us("Compute/zero_322"), 1000),
    ("end_nearest_1E200_0_places_us", us("Compute/nearest_1E200_0"), 1000),
    ("end_largest_double_0_places_us", us("Compute/largest_0"), 1000),
    ("never_two_16_places_us", us("Compute/two_16"), 1000),
    ("never_four_2147483647_places_us", us("Compute/four_max"), 1000),
    ("never_zero_2147483647_places_us", us("Compute/zero_max"), 1000),
    ("megabyte_radicand_compute_ms", us("Compute/megabyte") / 1000, 1000),
    ("megabyte_radicand_error_box_ms", float(open(f"{out}/box.txt").read()), 1000),
]
# Ten megabytes pasted into the Qt window's field, computed and refused:
# the time to the box and to its details, the memory at the peak and what
# stays after the box.
paste = dict(line.split() for line in open(f"{out}/paste.txt"))
limits += [
    ("ten_megabyte_paste_to_box_ms", float(paste["paste_to_box_ms"]), 2000),
    ("ten_megabyte_paste_details_ms", float(paste["paste_details_ms"]), 200),
    ("ten_megabyte_paste_peak_mb", float(paste["paste_peak_mb"]), 300),
    ("ten_megabyte_paste_kept_after_box_mb",
     float(paste["paste_after_mb"]) - float(paste["paste_start_mb"]), 50),
]
best_loop = min(f["BM_HeronLoop"]["ns_per_loop"] for f in figures_by_cpu.values())
wandering_s = best_loop * 2147483647 * 1e-9
if os.path.exists(f"{out}/windows_size.txt"):
    size_mb = int(open(f"{out}/windows_size.txt").read()) / 1e6
    limits.append(("windows_heron_exe_mb", size_mb, 2))
if os.path.exists(f"{out}/web_box.txt"):
    for line in open(f"{out}/web_box.txt"):
        browser, ms = line.split()
        limits.append((f"web_megabyte_radicand_error_box_{browser}_ms", float(ms), 300))
# Ten megabytes pasted on the page, computed and refused: the time to the
# box, and what the page's processes keep after it.
if os.path.exists(f"{out}/web_paste.txt"):
    pasted = {}
    for line in open(f"{out}/web_paste.txt"):
        browser, name, value = line.split()
        pasted[(browser, name)] = float(value)
    for browser in ("chromium", "firefox"):
        limits.append((f"web_ten_megabyte_paste_to_box_{browser}_ms", pasted[(browser, "paste_to_box_ms")], 1000))
        limits.append((f"web_ten_megabyte_paste_kept_after_box_{browser}_mb",
                       pasted[(browser, "paste_after_mb")] - pasted[(browser, "paste_start_mb")], 100))
if os.path.exists(f"{out}/web_size.txt"):
    limits.append(("web_page_gzipped_kb", int(open(f"{out}/web_size.txt").read()) / 1000, 150))

# The page's phases as it opens, medians in milliseconds from navigation
# start, beside the one-field page's.
phases = ""
if os.path.exists(f"{out}/web_startup.txt"):
    seen = {}
    for line in open(f"{out}/web_startup.txt"):
        browser, page_name, measure, ms = line.split()
        seen.setdefault((browser, page_name), {}).setdefault(measure, []).append(float(ms))
    names = {"heron": "the site over http", "floor": "one field over http",
             "heron-file": "the single file from file://", "floor-file": "one field from file://"}
    columns = ("painted", "accepted", "shown", "typed", "ready", "computed")
    phase_rows = ["| browser | page | first paint | first key taken | both | a key every 5 ms taken | "
                  "module attached | first compute (one field: its Enter) |",
                  "|---|---|---|---|---|---|---|---|"]
    for (browser, page_name), measures in seen.items():
        cells = " | ".join(f"{statistics.median(measures[c]):.0f}" if c in measures else ""
                           for c in columns)
        phase_rows.append(f"| {browser} | {names.get(page_name, page_name)} | {cells} |")
    phases = ("The page as it opens, medians in milliseconds from navigation start:\n\n"
              + "\n".join(phase_rows) + "\n")

# The plot: a compute against the place count.
places = {}
for b in json.load(open(f"{out}/places.json"))["benchmarks"]:
    name, count = b["run_name"].rsplit("/", 1)
    places.setdefault(name.split("radicand_")[1], []).append((int(count), b["real_time"]))
with open(f"{out}/places.dat", "w") as data:
    for radicand, points in places.items():
        data.write(f'"radicand {radicand}"\n')
        for count, time in sorted(points):
            data.write(f"{count} {time}\n")
        data.write("\n\n")
os.makedirs("docs", exist_ok=True)
subprocess.run(["gnuplot"], input=f"""
set terminal pngcairo size 800,480 font "DejaVu Sans,10"
set output "docs/compute-vs-places.png"
set title "Time of one compute command against the place count"
set xlabel "places"
set ylabel "microseconds"
set logscale y
set key top left
set grid
plot for [i=0:{len(places) - 1}] "{out}/places.dat" index i using 1:2 with linespoints title columnheader(1)
""", text=True, check=True)

# The page's own words: what each ratio measures, and why one may lie beyond
# its bar.
def sections(path):
    found, name = {}, None
    for line in open(path):
        if line.startswith("## "):
            name = line[3:].strip()
            found[name] = ""
        elif name is not None:
            found[name] += line
    return {k: " ".join(v.split()) for k, v in found.items()}


measures = sections(os.path.join(HERE, "measures.txt"))
reasons = sections(os.path.join(HERE, "beyond-bar.txt"))


# A page's figure has one reason for both browsers and both ways of opening.
def reason_of(name):
    return reasons.get(name) or reasons.get(re.sub(r"_(chromium|firefox)(_file)?$", "", name),
                                            "not explained yet: a regression to look into.")

cpus = sorted({cpu for values in per_cpu.values() for cpu in values})
header = "| ratio | value | bar | " + " | ".join(f"cpu {c}" for c in cpus) + " | what is measured |"
rule = "|---|---|---|" + "---|" * len(cpus) + "---|"
rows = [header, rule]
for name, value in ratios.items():
    each = " | ".join(f"{per_cpu[name][c]:.3f}" if c in per_cpu[name] else "" for c in cpus)
    rows.append(f"| {name} | {value:.3f} | {bars[name]} | {each} | {measures.get(name, '')} |")
beyond = [name for name, value in ratios.items() if value > bars[name]]
if beyond:
    beyond_text = "Beyond its bar in the recorded run:\n\n" + "\n".join(
        f"- `{name}` ({ratios[name]:.3f} against {bars[name]}): "
        f"{reason_of(name)}" for name in beyond)
else:
    beyond_text = "Every ratio of the recorded run is within its bar."

cpu = next((l.split(":", 1)[1].strip() for l in open("/proc/cpuinfo")
            if l.startswith("model name")), "unknown")
fuzzing = ""
if os.path.exists("docs/fuzz-campaign.txt"):
    campaign = open("docs/fuzz-campaign.txt").read().strip().splitlines()
    fuzzing = ("Fuzzing: the last ten-minute campaign of every target (" + campaign[0].rstrip(":")
               + "):\n\n" + "\n".join(f"- {line}" for line in campaign[1:]) + "\n")

lines = [f"limit {n} {v:.3f} {l} {'ok' if v <= l else 'over'}" for n, v, l in limits]
lines.append(f"figure wandering_2147483647_loops_s {wandering_s:.1f}")
lines += [f"ratio {name} {value:.3f}" for name, value in ratios.items()]

page = string.Template(open(os.path.join(HERE, "performance.md.in")).read()).substitute(
    machine=f"{cpu}, {os.cpu_count()} cores, {platform.system()} {platform.release()}",
    ratio_table="\n".join(rows),
    beyond=beyond_text,
    limit_table="\n".join(f"| {n} | {v:.3f} | {l} |" for n, v, l in limits),
    web_phases=phases,
    wandering_s=f"{wandering_s:.0f}",
    fuzzing=fuzzing,
    figures="\n".join(lines))
open("docs/performance.md", "w").write(page)
print("\n".join(lines))
