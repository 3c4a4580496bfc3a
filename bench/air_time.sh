#!/bin/sh
# Wall time of whole batch processes on the air benchmark's project of 1000 rooms in 10
# systems, swept over 12 months: --report systems against --report building, with all cores
# and with one thread, and their ratio (the goal: below 1.3). The two reports run in turn,
# round after round (which goes first alternating), so that a change in the machine's load
# touches both alike; the minimum and the median of each are given, of the wall time and of
# the processor time (user and system) the process took.
#
#   bench/air_time.sh [BUILD_DIR [ROUNDS]]  (default build/bench and 15, BUILD_DIR configured
#                                            with -DCMAKE_BUILD_TYPE=Release -DDVOR_BENCH=ON)
set -eu
# shellcheck source=bench/timing.sh
. "$(dirname "$0")/timing.sh"
timing_project "${1:-build/bench}" air_bench
rounds=${2:-15}
timing_first "$program" --batch --project "$dir/project.json" --months all --report systems
python3 - "$program" "$dir/project.json" "$rounds" <<'PY'
import os, statistics, subprocess, sys, time

program, project, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
print("%d rounds" % rounds)
for threads in ("all cores", "one thread"):
    line = [program, "--batch", "--project", project, "--months", "all"]
    if threads == "one thread":
        line += ["--threads", "1"]
    wall = {"building": [], "systems": []}
    cpu = {"building": [], "systems": []}
    for r in range(rounds):
        for report in ("building", "systems") if r % 2 == 0 else ("systems", "building"):
            start = time.perf_counter()
            run = subprocess.Popen(line + ["--report", report], stdout=subprocess.DEVNULL)
            _, status, usage = os.wait4(run.pid, 0)
            wall[report].append(time.perf_counter() - start)
            cpu[report].append(usage.ru_utime + usage.ru_stime)
            if status != 0:
                sys.exit("%s --report %s failed" % (threads, report))
    for name, times in (("wall", wall), ("cpu", cpu)):
        for report in ("building", "systems"):
            t = times[report]
            print("%-10s %-4s %-8s min %7.1f ms, median %7.1f ms"
                  % (threads, name, report, min(t) * 1e3, statistics.median(t) * 1e3))
        print("%-10s %-4s systems / building: minima %.2f, medians %.2f (goal below 1.30)"
              % (threads, name, min(times["systems"]) / min(times["building"]),
                 statistics.median(times["systems"]) / statistics.median(times["building"])))
PY
