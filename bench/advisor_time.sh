#!/bin/sh
# Wall time of whole batch processes of the advisor on the generated project of 1000 rooms,
# each with 5 facades and 1 inner wall, every lever swept over 12 months: the report and the
# JSON with all cores (the target: under 2 s), and the comparison of two variants. Needs
# hyperfine.
#
#   bench/advisor_time.sh [BUILD_DIR]  (default build/bench, configured with
#                                       -DCMAKE_BUILD_TYPE=Release -DDVOR_BENCH=ON)
set -eu
build=${1:-build/bench}
program=$build/dvor35
bench=$build/bench/advisor_bench
[ -x "$program" ] || { echo "no $program: build the dvor35 target" >&2; exit 2; }
[ -x "$bench" ] || { echo "no $bench: build the advisor_bench target" >&2; exit 2; }
command -v hyperfine > /dev/null || { echo "hyperfine is needed" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$bench" --write-fixture "$dir/project.json"
python3 - "$dir/project.json" "$dir/variants.json" <<'PY'
import json, sys
p = json.load(open(sys.argv[1]))
p["variants"] = [
    {"name": "Solarni sklo na jihu", "changes": [{"rooms": "*", "kind": "facade",
        "azimuth": [135, 225], "set": {"ShadingCoef": 0.35, "WindowU": 1.1}}]},
    {"name": "LED osvetleni", "changes": [{"rooms": "*", "kind": "room",
        "scale": {"LightPower": 0.6}}]}]
json.dump(p, open(sys.argv[2], "w"))
PY
run="$program --batch --project $dir/project.json"
$run --advise > /dev/null # the run must succeed before it is timed

echo "$(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg), project file $(wc -c < "$dir/project.json") bytes"
hyperfine --shell=none --warmup 1 --runs 10 --export-json "$dir/times.json" \
    -n "advisor report, all cores" "$run --advise" \
    -n "advisor json, all cores" "$run --advise --format json -o $dir/advice.json" \
    -n "two variants, all cores" "$program --batch --project $dir/variants.json --variants" > /dev/null
python3 - "$dir/times.json" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print("%-32s median %7.1f ms, min %7.1f ms (%d runs)"
          % (r["command"], r["median"] * 1e3, r["min"] * 1e3, len(r["times"])))
PY
