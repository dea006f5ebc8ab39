#!/usr/bin/env python3
"""Draws docs/win_rate.png from the CSV of `zelora-solve --deals N --csv FILE`.

    build/zelora-solve --deals 100000 --seed 1 --threads 2 --csv deals.csv
    python3 docs/plot_win_rate.py deals.csv docs/win_rate.png

Left: the share of deals won with perfect play and by the plain player, with
their 95 % Wilson intervals. Right: the winnable deals by the fewest stock
clicks (turns and stock-place presses) that win them, split by whether the
plain player wins them too. Needs Debian's python3-matplotlib (run it with
/usr/bin/python3 where another python3 comes first on the PATH); the build and
the tests do not.
"""
import csv
import math
import sys
from collections import Counter

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def wilson(k, n, z=1.959963984540054):
    p = k / n
    centre = (p + z * z / (2 * n)) / (1 + z * z / n)
    half = z / (1 + z * z / n) * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n))
    return centre - half, centre + half


def main(src, dst):
    with open(src, newline="") as f:
        rows = list(csv.DictReader(f))
    n = len(rows)
    winnable = [r for r in rows if r["verdict"] == "winnable"]
    player = sum(r["player_won"] == "1" for r in rows)
    undecided = sum(r["verdict"] == "undecided" for r in rows)

    fig, (left, right) = plt.subplots(1, 2, figsize=(10, 4.2), gridspec_kw={"width_ratios": [1, 1.6]})
    shares = [("perfect play", len(winnable), "#2f6f3e"), ("plain player", player, "#b5651d")]
    for i, (name, k, colour) in enumerate(shares):
        lo, hi = wilson(k, n)
        p = k / n
        left.bar(i, 100 * p, color=colour, width=0.6)
        left.errorbar(i, 100 * p, yerr=[[100 * (p - lo)], [100 * (hi - p)]], color="black", capsize=6)
        left.text(i, 100 * p + 1.5, f"{100 * p:.1f} %", ha="center", va="bottom", fontsize=11)
    left.set_xticks([0, 1], [s[0] for s in shares])
    left.set_ylabel("deals won (%)")
    left.set_ylim(0, 100)
    note = f"{n:,} deals" + (f", {undecided} undecided" if undecided else ", none undecided")
    left.set_title(f"How often a deal is won\n{note}", fontsize=11)

    both = Counter(int(r["stock_clicks"]) for r in winnable if r["player_won"] == "1")
    only = Counter(int(r["stock_clicks"]) for r in winnable if r["player_won"] != "1")
    seen = set(both) | set(only)
    clicks = list(range(min(seen), max(seen) + 1))
    share = lambda c: [100 * c[x] / n for x in clicks]  # noqa: E731
    right.bar(clicks, share(both), color="#b5651d", label="the plain player wins it too")
    right.bar(clicks, share(only), bottom=share(both), color="#2f6f3e", label="only perfect play wins it")
    right.set_xticks(clicks)
    right.set_xlabel("fewest stock clicks that win the deal (4 = one pass through the stock)")
    right.set_ylabel("share of all deals (%)")
    right.set_title("Winnable deals by the shortest winning line", fontsize=11)
    right.legend(frameon=False)

    fig.tight_layout()
    fig.savefig(dst, dpi=100)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: plot_win_rate.py DEALS.csv OUT.png")
    main(sys.argv[1], sys.argv[2])
