#!/usr/bin/env python3
"""Prints the Markdown table of a Google Benchmark JSON run of ListsBench: for every case and
size, our median, each peer's median and the ratio of ours to each; the last column is the ratio
to the best peer. Usage: bench/ratios.py <run.json>"""
import json
import re
import sys


def main(path):
    with open(path) as stream:
        run = json.load(stream)
    medians = {}
    for row in run["benchmarks"]:
        if row.get("aggregate_name") != "median":
            continue
        name = row["run_name"]
        medians[name] = (row["real_time"], row["time_unit"])
    cases = {}
    for name, value in medians.items():
        match = re.match(r"^(Ours|Base)/([A-Za-z]+)(?:_([A-Za-z_]+))?/(.+)$", name)
        if not match:
            continue
        side, case, peer, size = match.groups()
        entry = cases.setdefault((case, size), {"ours": None, "peers": {}})
        if side == "Ours":
            entry["ours"] = value
        else:
            entry["peers"][peer] = value
    print("| Case | Size | Ours | Peers (median, ours ÷ peer) | Ours ÷ best peer |")
    print("|---|---|---|---|---|")
    # Random interleaving shuffles the run's rows: cases in the benchmark's order, sizes ascending.
    order = ["Append", "Copy", "IndexedRead", "RemoveDuplicates", "Intersection"]

    def key(item):
        (case, size), _ = item
        rank = order.index(case) if case in order else len(order)
        return (rank, case, [int(part) for part in re.findall(r"\d+", size)])

    for (case, size), entry in sorted(cases.items(), key=key):
        if entry["ours"] is None or not entry["peers"]:
            continue
        ours, unit = entry["ours"]
        parts = []
        for peer, (time, peer_unit) in entry["peers"].items():
            parts.append(f"{peer} {time:.4g} {peer_unit} ({ours / time:.2f})")
        best = min(time for time, _ in entry["peers"].values())
        print(f"| {case} | {size.replace('/', ' × ')} | {ours:.4g} {unit} | "
              f"{'; '.join(parts)} | **{ours / best:.2f}** |")


if __name__ == "__main__":
    main(sys.argv[1])
