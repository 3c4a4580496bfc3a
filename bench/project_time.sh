#!/bin/sh
# Wall time of whole batch processes on a generated project of 1000 rooms, each with 5
# facades and 1 inner wall, swept over 12 months (72,000 element-months): the building report
# with all cores and with one thread, and the JSON of every room. Needs hyperfine.
#
#   bench/project_time.sh [BUILD_DIR]  (default build/bench, configured with
#                                       -DCMAKE_BUILD_TYPE=Release -DDVOR_BENCH=ON)
set -eu
build=${1:-build/bench}
program=$build/dvor35
bench=$build/bench/project_bench
[ -x "$program" ] || { echo "no $program: build the dvor35 target" >&2; exit 2; }
[ -x "$bench" ] || { echo "no $bench: build the project_bench target" >&2; exit 2; }
command -v hyperfine > /dev/null || { echo "hyperfine is needed" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$bench" --write-fixture "$dir/project.json"
run="$program --batch --project $dir/project.json --months all"
$run --report building > /dev/null # the run must succeed before it is timed

echo "$(nproc) cores, project file $(wc -c < "$dir/project.json") bytes"
hyperfine --shell=none --warmup 2 --runs 20 --export-json "$dir/times.json" \
    -n "building, all cores" "$run --report building" \
    -n "building, one thread" "$run --report building --threads 1" \
    -n "building, one core (taskset)" "taskset -c 0 $run --report building" \
    -n "json of every room, all cores" "$run --format json -o $dir/out.json" > /dev/null
python3 - "$dir/times.json" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print("%-32s median %7.1f ms, min %7.1f ms (%d runs)"
          % (r["command"], r["median"] * 1e3, r["min"] * 1e3, len(r["times"])))
PY
