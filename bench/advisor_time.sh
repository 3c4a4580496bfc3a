#!/bin/sh
# Wall time of whole batch processes of the advisor on the generated project of 1000 rooms,
# each with 5 facades and 1 inner wall, every lever swept over 12 months: the report and the
# JSON with all cores (the target: under 2 s), and the comparison of two variants. Needs
# hyperfine.
#
#   bench/advisor_time.sh [BUILD_DIR]  (default build/bench, configured with
#                                       -DCMAKE_BUILD_TYPE=Release -DDVOR_BENCH=ON)
set -eu
# shellcheck source=bench/timing.sh
. "$(dirname "$0")/timing.sh"
timing_project "${1:-build/bench}" advisor_bench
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
# shellcheck disable=SC2086 # $run is the command and its words
timing_first $run --advise
timing_runs 1 10 \
    -n "advisor report, all cores" "$run --advise" \
    -n "advisor json, all cores" "$run --advise --format json -o $dir/advice.json" \
    -n "two variants, all cores" "$program --batch --project $dir/variants.json --variants"
timing_table 32
