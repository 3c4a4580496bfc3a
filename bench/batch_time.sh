#!/bin/sh
# Wall time of a whole batch process: a room of 50 elements, operating time 1 to 24, JSON
# output. Needs hyperfine; without it, /usr/bin/time gives single runs.
#
#   bench/batch_time.sh [BUILD_DIR]    (default build/bench, configured with
#                                       -DCMAKE_BUILD_TYPE=Release -DDVOR_BENCH=ON)
set -eu
build=${1:-build/bench}
program=$build/dvor35
bench=$build/bench/batch_bench
[ -x "$program" ] || { echo "no $program: build the dvor35 target" >&2; exit 2; }
[ -x "$bench" ] || { echo "no $bench: build the batch_bench target" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# One argument per line; no file name here contains a blank.
args=$("$bench" --write-fixtures "$dir" | tr '\n' ' ')

"$program" $args > /dev/null # the run must succeed before it is timed

if command -v hyperfine > /dev/null; then
    hyperfine --shell=none --warmup 20 --runs 300 --export-json "$dir/times.json" \
        "$program $args" > /dev/null
    python3 - "$dir/times.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"][0]
print("batch run, 50 elements, JSON: median %.3f ms, mean %.3f ms +- %.3f ms, min %.3f ms (%d runs)"
      % (r["median"] * 1e3, r["mean"] * 1e3, r["stddev"] * 1e3, r["min"] * 1e3, len(r["times"])))
PY
else
    for i in 1 2 3 4 5; do /usr/bin/time -f "%e s elapsed" "$program" $args > /dev/null; done
fi
