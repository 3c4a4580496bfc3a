#!/bin/sh
# Wall time of whole batch processes on the air benchmark's project of 1000 rooms in 10
# systems, swept over 12 months: --report systems against --report building, with all cores
# and with one thread, and their ratio (the goal: below 1.3). Needs hyperfine.
#
#   bench/air_time.sh [BUILD_DIR]  (default build/bench, configured with
#                                   -DCMAKE_BUILD_TYPE=Release -DDVOR_BENCH=ON)
set -eu
# shellcheck source=bench/timing.sh
. "$(dirname "$0")/timing.sh"
timing_project "${1:-build/bench}" air_bench
run="$program --batch --project $dir/project.json --months all"
# shellcheck disable=SC2086 # $run is the command and its words
timing_first $run --report systems
timing_runs 2 15 \
    -n "building, all cores" "$run --report building" \
    -n "systems, all cores" "$run --report systems" \
    -n "building, one thread" "$run --report building --threads 1" \
    -n "systems, one thread" "$run --report systems --threads 1"
timing_table 24
python3 - "$dir/times.json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
for threads in ("all cores", "one thread"):
    ratio = results["systems, " + threads]["median"] / results["building, " + threads]["median"]
    print("systems / building, %-10s %.2f (goal below 1.30)" % (threads + ":", ratio))
PY
