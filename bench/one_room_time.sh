#!/bin/sh
# Wall time of a one-room project against the same room given by its DAT files (a room of 50
# elements, JSON output), whole processes timed in one hyperfine call. The figure is the
# median of the pairwise ratios (run i of the project over run i of the DAT files), which
# cancels most of the machine's drift. Also the first 20 rooms of project_bench's generated
# project (6 elements each) over 12 months as JSON. Needs hyperfine.
#
#   bench/one_room_time.sh [BUILD_DIR] [PAIRS]  (default build/bench, configured with
#                                                -DCMAKE_BUILD_TYPE=Release -DDVOR_BENCH=ON;
#                                                default 100 pairs)
set -eu
build=${1:-build/bench}
pairs=${2:-100}
program=$build/dvor35
bench=$build/bench/batch_bench
generator=$build/bench/project_bench
[ -x "$program" ] || { echo "no $program: build the dvor35 target" >&2; exit 2; }
[ -x "$bench" ] || { echo "no $bench: build the batch_bench target" >&2; exit 2; }
[ -x "$generator" ] || { echo "no $generator: build the project_bench target" >&2; exit 2; }
command -v hyperfine > /dev/null || { echo "hyperfine is needed" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# One argument per line; no file name here contains a blank.
args=$("$bench" --write-fixtures "$dir" | tr '\n' ' ')
# The same room as a project: the DAT command line with --to-project, the parameters from the
# same configuration file.
"$program" $args --to-project -o "$dir/room.json"
config=$(echo "$args" | sed -E 's/.*--config ([^ ]+).*/\1/')
project="$program --batch --config $config --project $dir/room.json --format json"
# Twenty rooms of the generated project, each swept over the twelve months.
"$generator" --write-fixture "$dir/generated.json"
python3 - "$dir/generated.json" "$dir/twenty.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
doc["rooms"] = doc["rooms"][:20]
json.dump(doc, open(sys.argv[2], "w"))
PY
twenty="$program --batch --config $config --project $dir/twenty.json --months all --format json"
$program $args | cmp -s - /dev/null && { echo "the DAT run wrote nothing" >&2; exit 2; }
$project > /dev/null

hyperfine -N --warmup 20 --runs "$pairs" --export-json "$dir/times.json" \
    "$program $args" "$project" "$twenty" > /dev/null
python3 - "$dir/times.json" "$(nproc)" <<'PY'
import json, statistics, sys
results = json.load(open(sys.argv[1]))["results"]
dat, project, twenty = results
ratio = statistics.median(p / d for p, d in zip(project["times"], dat["times"]))
print("%s cores, %d pairs" % (sys.argv[2], len(dat["times"])))
for name, r in (("room from its DAT files", dat), ("one-room project", project),
                ("20 rooms x 12 months, JSON", twenty)):
    print("%-28s median %.3f ms, min %.3f ms" % (name, r["median"] * 1e3, r["min"] * 1e3))
print("one-room project / DAT files: %.2f (median of the pairwise ratios)" % ratio)
PY
