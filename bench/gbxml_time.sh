#!/bin/sh
# Wall time of whole batch processes on the largest shared gbXML export,
# TwoStoryOffice_Trane.xml (2 MB, 37 spaces, 715 surfaces): its import into a project, and the
# calculation of that project over all twelve months with the building's coincident load.
# Goals: the import under 30 ms, the calculation under 20 ms. Needs hyperfine.
#
#   bench/gbxml_time.sh [BUILD_DIR]  (default build/bench, configured with
#                                     -DCMAKE_BUILD_TYPE=Release -DDVOR_BENCH=ON)
set -eu
build=${1:-build/bench}
program=$build/dvor35
file=$(dirname "$0")/../../shared/gbxml/TwoStoryOffice_Trane.xml
[ -x "$program" ] || { echo "no $program: build the dvor35 target" >&2; exit 2; }
[ -f "$file" ] || { echo "no $file: the shared gbXML exports lie beside the checkout" >&2; exit 2; }
command -v hyperfine > /dev/null || { echo "hyperfine is needed" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
import="$program --batch --import-gbxml $file -o $dir/project.json"
calculate="$program --batch --project $dir/project.json --months all --report building -o $dir/building.txt"
# Both runs must succeed before they are timed.
$import 2> /dev/null
$calculate

echo "$(nproc) cores, $(wc -c < "$file") bytes of gbXML, project $(wc -c < "$dir/project.json") bytes"
hyperfine --shell=none --warmup 3 --runs 30 --export-json "$dir/times.json" \
    -n "import TwoStoryOffice_Trane.xml" "$import" \
    -n "its project over all months" "$calculate" > /dev/null
python3 - "$dir/times.json" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print("%-34s median %6.1f ms, min %6.1f ms (%d runs)"
          % (r["command"], r["median"] * 1e3, r["min"] * 1e3, len(r["times"])))
PY
