#!/usr/bin/env python3
"""Plays café 0 with the balance bot once per upgrade strategy and draws the café's level against
the day for each, so a designer sees the curve the upgrades make:

    tools/balance_chart.py                       # 60 days, build/balance_chart.png
    tools/balance_chart.py --days 100 --skill 0.8 --out /tmp/curve.png
    tools/balance_chart.py --assets /tmp/tuned   # another copy of the assets

Each strategy starts from a new player (a data folder of its own, removed afterwards) and plays
with `cafe --headless --bot --restaurant 0 --upgrades <strategy>`; the two runs go side by side.
The chart marks the 50 configured levels; the text summary gives, per strategy, the level after
the last day, the day the café first reached level 50 (all configured levels won) and the days
lost. Needs Debian's python3-matplotlib (tools/setup.sh installs it)."""
import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
STRATEGIES = ("greedy", "none")
LEVELS = 50


def pyplot():
    try:
        import matplotlib
    except ImportError:
        # A Python of its own (a virtual environment) does not see Debian's packages.
        if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
            os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
        sys.exit("balance_chart: matplotlib is missing; install python3-matplotlib (tools/setup.sh)")
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    return plt


def start(cafe, strategy, args, folder):
    command = [cafe, "--headless", "--bot", "--restaurant", "0", "--days", str(args.days),
               "--skill", str(args.skill), "--upgrades", strategy, "--data-dir", folder]
    if args.assets:
        command += ["--assets", args.assets]
    if args.seed is not None:
        command += ["--seed", str(args.seed)]
    return subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


def summary(strategy, days):
    lost = [d["day"] for d in days if d["lost"] > 0]
    done = next((d["day"] for d in days if d["level"] >= LEVELS), None)
    bought = sum(len(d.get("upgrades", [])) for d in days)
    return ("%-6s level %2d after day %d; level %d %s; %d days lost; %d upgrades bought"
            % (strategy, days[-1]["level"] if days else 0, len(days), LEVELS,
               "first reached on day %d" % done if done else "never reached", len(lost), bought))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--days", type=int, default=60)
    parser.add_argument("--skill", type=float, default=1.0)
    parser.add_argument("--seed", type=int)
    parser.add_argument("--assets")
    parser.add_argument("--cafe", default=os.path.join(ROOT, "build", "src", "app", "cafe"))
    parser.add_argument("--out", default=os.path.join(ROOT, "build", "balance_chart.png"))
    args = parser.parse_args()
    plt = pyplot()

    runs = {}
    with tempfile.TemporaryDirectory(prefix="balance_chart_") as scratch:
        for strategy in STRATEGIES:
            folder = os.path.join(scratch, strategy)
            os.makedirs(folder)
            runs[strategy] = start(args.cafe, strategy, args, folder)
        results = {}
        for strategy, process in runs.items():
            out, _ = process.communicate()
            days = [json.loads(line) for line in out.splitlines() if line.startswith("{")]
            if process.returncode != 0 or not days:
                sys.exit("balance_chart: the %s run failed (exit %d)" % (strategy, process.returncode))
            results[strategy] = days

    figure, axes = plt.subplots(figsize=(9, 5), dpi=110)
    colours = {"greedy": "#2e7d32", "none": "#c62828"}
    names = {"greedy": "buys upgrades (greedy)", "none": "never buys upgrades"}
    for strategy, days in results.items():
        axes.plot([d["day"] for d in days], [d["level"] for d in days], color=colours[strategy],
                  label=names[strategy], linewidth=2)
        lost = [d for d in days if d["lost"] > 0]
        axes.scatter([d["day"] for d in lost], [d["level"] for d in lost], color=colours[strategy],
                     s=12, marker="x")
    axes.axhline(LEVELS, color="#555555", linestyle="--", linewidth=1)
    axes.axhspan(LEVELS * 2 / 3, LEVELS, color="#ffcc80", alpha=0.25, label="the last third of the levels")
    axes.set_xlabel("day")
    axes.set_ylabel("café level after the day (x: a day with a customer lost)")
    axes.set_title("Café 0, balance bot at skill %g" % args.skill)
    axes.legend(loc="upper left")
    axes.grid(alpha=0.3)
    figure.tight_layout()
    figure.savefig(args.out)
    for strategy, days in results.items():
        print(summary(strategy, days))
    print("chart:", os.path.abspath(args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
