#!/bin/sh
# Wall time of whole batch processes on the air benchmark's project of 1000 rooms in 10
# systems, swept over 12 months: --report systems against --report building, with all cores
# and with one thread, and their ratio (the goal: below 1.3). Needs hyperfine.
#
#   bench/air_time.sh [BUILD_DIR]  (default build/bench, configured with
#                                   -DCMAKE_BUILD_TYPE=Release -DDVOR_BENCH=ON)
set -eu
build=${1:-build/bench}
program=$build/dvor35
bench=$build/bench/air_bench
[ -x "$program" ] || { echo "no $program: build the dvor35 target" >&2; exit 2; }
[ -x "$bench" ] || { echo "no $bench: build the air_bench target" >&2; exit 2; }
command -v hyperfine > /dev/null || { echo "hyperfine is needed" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$bench" --write-fixture "$dir/project.json"
run="$program --batch --project $dir/project.json --months all"
$run --report systems > /dev/null # the run must succeed before it is timed

echo "$(nproc) cores, project file $(wc -c < "$dir/project.json") bytes"
hyperfine --shell=none --warmup 2 --runs 15 --export-json "$dir/times.json" \
    -n "building, all cores" "$run --report building" \
    -n "systems, all cores" "$run --report systems" \
    -n "building, one thread" "$run --report building --threads 1" \
    -n "systems, one thread" "$run --report systems --threads 1" > /dev/null
python3 - "$dir/times.json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
for name, r in results.items():
    print("%-24s median %7.1f ms, min %7.1f ms (%d runs)"
          % (name, r["median"] * 1e3, r["min"] * 1e3, len(r["times"])))
for threads in ("all cores", "one thread"):
    ratio = results["systems, " + threads]["median"] / results["building, " + threads]["median"]
    print("systems / building, %-10s %.2f (goal below 1.30)" % (threads + ":", ratio))
PY
