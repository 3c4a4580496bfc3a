#!/bin/sh
# Wall time of a whole batch process: a room of 50 elements, operating time 1 to 24, JSON
# output, against /bin/true and `dvor35 --version` timed in the same hyperfine call. The
# ratio is the median of the pairwise ratios (run i of the program over run i of /bin/true),
# which cancels most of the machine's drift. Needs hyperfine; without it, /usr/bin/time
# gives single runs.
#
#   bench/batch_time.sh [BUILD_DIR] [PAIRS]   (default build/bench, configured with
#                                              -DCMAKE_BUILD_TYPE=Release -DDVOR_BENCH=ON;
#                                              default 100 pairs)
set -eu
build=${1:-build/bench}
pairs=${2:-100}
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
    hyperfine -N --warmup 20 --runs "$pairs" --export-json "$dir/times.json" \
        /bin/true "$program --version" "$program $args" > /dev/null
    python3 - "$dir/times.json" "$(nproc)" <<'PY'
import json, statistics, sys
results = json.load(open(sys.argv[1]))["results"]
base = results[0]["times"]
names = ["/bin/true", "--version", "batch run, 50 elements, JSON"]
print("%s cores, %d pairs" % (sys.argv[2], len(base)))
# On a busy machine the ratio of the minimums is the steadier figure.
for name, r in zip(names, results):
    ratio = statistics.median(t / b for t, b in zip(r["times"], base))
    print("%-30s median %.3f ms, mean %.3f ms +- %.3f ms, min %.3f ms; %.2f x /bin/true"
          " (minimums: %.2f x)"
          % (name, r["median"] * 1e3, r["mean"] * 1e3, r["stddev"] * 1e3, r["min"] * 1e3, ratio,
             r["min"] / results[0]["min"]))
PY
else
    for i in 1 2 3 4 5; do /usr/bin/time -f "%e s elapsed" "$program" $args > /dev/null; done
fi
