#!/usr/bin/env python3
"""Prints the Markdown table of one or more Google Benchmark JSON runs of a benchmark whose rows
are named Ours/<case>[/<size>] and Base/<case>_<peer>[/<size>] (ListsBench, HandlesBench,
LoadBench), taken with repetitions and aggregates.

For every case and size, and for every run, it takes the medians of the repetitions and the
ratio of ours to each peer's (CPU time of the benchmark's thread, so that time the scheduler of a
shared machine gives to other processes does not count; the manually timed rows, such as the
load, give their measured time); over the runs it gives the median and, with several runs, the range
(lowest to highest). The last column is the ratio to the best peer of each run; a case whose
ratio to the best peer moves by more than 0.1 between runs is marked "moves".

Usage: bench/ratios.py <run.json> [<run.json> ...]"""
import json
import re
import statistics
import sys

NAME = re.compile(r"^(Ours|Base)/([A-Za-z][A-Za-z0-9]*)(?:_([A-Za-z_]+))?(?:/(.+))?$")
MOVES = 0.1


def read_run(path):
    """{(case, size): {"ours": time, "peers": {peer: time}, "rank": int}} of one run's medians."""
    with open(path) as stream:
        run = json.load(stream)
    cases = {}
    for row in run["benchmarks"]:
        if row.get("aggregate_name") != "median":
            continue
        match = NAME.match(re.sub(r"/manual_time$", "", row["run_name"]))
        if not match:
            continue
        side, case, peer, size = match.groups()
        entry = cases.setdefault((case, size or ""), {"ours": None, "peers": {}, "rank": 1 << 30})
        time = row["real_time"] if row["run_name"].endswith("/manual_time") else row["cpu_time"]
        value = (time, row["time_unit"])
        if side == "Ours":
            entry["ours"] = value
            entry["rank"] = row.get("family_index", entry["rank"])
        else:
            entry["peers"][peer] = value
    return cases


def spread(values, digits=2):
    """The median, and the range when the values differ."""
    middle = statistics.median(values)
    low, high = min(values), max(values)
    if len(values) == 1 or f"{low:.{digits}f}" == f"{high:.{digits}f}":
        return f"{middle:.{digits}f}"
    return f"{middle:.{digits}f} ({low:.{digits}f}–{high:.{digits}f})"


def main(paths):
    runs = [read_run(path) for path in paths]
    # Cases in the order of the first file that has them, then of their benchmark's declaration.
    keys = {}
    for number, run in enumerate(runs):
        for key, entry in run.items():
            if entry["ours"] is not None and entry["peers"] and key not in keys:
                keys[key] = (number, entry["rank"])

    def order(key):
        case, size = key
        return (keys[key], case, [int(part) for part in re.findall(r"\d+", size)])

    # Files of different benchmarks may be read together: a case counts the runs it is in.
    count = max(sum(key in run for run in runs) for key in keys) if keys else 0
    several = count > 1
    what = f"median (range) of {count} runs" if several else "one run"
    print(f"| Case | Size | Ours ({what}) | Peers (ours ÷ peer) | Ours ÷ best peer |")
    print("|---|---|---|---|---|")
    for key in sorted(keys, key=order):
        case, size = key
        present = [run[key] for run in runs if key in run and run[key]["ours"] is not None]
        unit = present[0]["ours"][1]
        ours = [entry["ours"][0] for entry in present]
        peers = {}
        best = []
        for entry in present:
            time = entry["ours"][0]
            # A time too short for the clock (Wine's thread time, in 10 ms steps) reads 0: no ratio.
            for peer, (peer_time, _) in entry["peers"].items():
                peers.setdefault(peer, []).append((peer_time, time / peer_time if peer_time else None))
            fastest = min(peer_time for peer_time, _ in entry["peers"].values())
            if fastest:
                best.append(time / fastest)
        parts = []
        for peer, values in peers.items():
            peer_time = statistics.median(time for time, _ in values)
            ratios = [r for _, r in values if r is not None]
            parts.append(f"{peer} {peer_time:.4g} {unit} ({spread(ratios) if ratios else '–'})")
        moves = bool(best) and max(best) - min(best) > MOVES
        print(f"| {case} | {size.replace('/', ' × ') or '–'} | "
              f"{statistics.median(ours):.4g} {unit} | {'; '.join(parts)} | "
              f"**{spread(best) if best else '–'}**{' moves' if moves else ''} |")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
