#!/usr/bin/env python3
"""Prints what a --profile-frames state dump says of each scene, its visits and the process."""
import json
import sys


def main(paths):
    for path in paths:
        with open(path) as f:
            d = json.load(f)
        print(path)
        for name, s in d["frameTimes"].items():
            late = s.get("late", [])
            worst = sorted(late, key=lambda x: -x[1])[:4]
            print("  %-26s frames %5d  mean %6.2f  p99 %7.2f  worst %7.1f  >17ms %4d  >33ms %4d  busy %5.2f/%6.1f%s"
                  % (name, s["frames"], s["meanMs"], s["p99Ms"], s["worstMs"], s["over17ms"], s["over33ms"],
                     s["busyMeanMs"], s["busyWorstMs"],
                     ("  build %.1f" % s["buildMs"]) if "buildMs" in s else ""))
            if worst:
                print("  %26s worst at " % "" + ", ".join("%.1f s: %.0f ms" % (t, ms) for t, ms in worst))
        for v in d["visits"]:
            print("  visit %-26s frames %5d  resident %6.1f MB  peak %6.1f MB  art ready %s"
                  % (v["scene"], v["frames"], v["residentMb"], v["peakResidentMb"],
                     "%.0f ms" % v["artReadyMs"] if v["artReadyMs"] >= 0 else "-"))
        # The touches after which a frame took more than half a frame's time to make or stayed
        # up late: what a player feels as a hitch when they tap.
        for a in d.get("actions", []):
            if a["busyWorstMs"] > 8 or a["shownWorstMs"] > 17:
                print("  touch %-26s at %6.1f s  %-34s frames %4d  busy worst %6.1f  shown worst %6.1f  >17ms %3d"
                      % (a["scene"], a["atS"], a["what"][:34], a["frames"], a["busyWorstMs"],
                         a["shownWorstMs"], a["over17ms"]))
        print("  peak resident %.1f MB, %d threads at the end" % (d["peakResidentMb"], d["threads"]))


if __name__ == "__main__":
    main(sys.argv[1:])
