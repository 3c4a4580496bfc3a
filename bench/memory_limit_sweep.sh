#!/bin/bash
# Runs under a memory limit: a generated project of 1000 rooms (5 facades and an inner wall
# each, three variants) calculated 100 times under ulimit -v from 150 to 400 MB, on 2, 8 and
# 15 threads, in every output form (each report kind, JSON, CSV, the PDF, --variants,
# --advise). No run may hang: each ends within 20 s, with status 0, or 1 and the message of
# the memory or of the threads on standard error. Prints a line per limit and fails (1) when a
# run hung or ended otherwise.
#
#   bench/memory_limit_sweep.sh [PROGRAM]  (default build/release/dvor35: a build without the
#                                           sanitizers, which cannot start under a limit)
set -u
program=${1:-build/release/dvor35}
[ -x "$program" ] || { echo "no $program: build the dvor35 target (Release)" >&2; exit 2; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

python3 - "$dir/project.json" <<'PY'
import json, sys
rooms = []
for r in range(1000):
    elements = [{"Kind": "facade", "FacadeName": "F%d" % f, "Azimuth": (r * 37 + f * 72) % 360,
                 "WindowCount": (r + f) % 3, "GlassWidth": 0.8 + 0.05 * (r % 5),
                 "Thickness": 0.3} for f in range(5)]
    elements.append({"Kind": "inner", "FacadeName": "Chodba", "WallU": 1.5, "TempBehind": 28})
    rooms.append({"JobName": "Zatez pameti", "RoomName": "R%d" % (r + 1), "Month": 1 + r % 12,
                  "OperFrom": 6 + r % 4, "OperTo": 16 + r % 6, "Persons": r % 6,
                  "LightPower": 50 * (r % 9), "Elements": elements})
variants = [{"name": "Zaluzie", "changes": [{"rooms": "*", "kind": "facade",
                                             "set": {"ShadingCoef": 0.3}}]},
            {"name": "Mene svetel", "changes": [{"rooms": "*", "kind": "room",
                                                 "scale": {"LightPower": 0.5}}]},
            {"name": "Silnejsi steny", "changes": [{"rooms": "*", "kind": "facade",
                                                    "set": {"Thickness": 0.45}}]}]
json.dump({"format": "dvor35-project", "version": 1, "rooms": rooms, "variants": variants},
          open(sys.argv[1], "w"))
PY

forms=("--months all --report building" "--months all --format json" "--months all --format csv"
       "--months all --report all" "--months all --format pdf" "--months 7 --variants" "--months 7 --advise")
limits=(150 200 250 300 350 400)
threads=(2 8 15)
runs=0 hung=0 wrong=0
declare -A ok failed slowest
for ((i = 0; i < 100; ++i)); do
    limit=${limits[i % ${#limits[@]}]}
    t=${threads[(i / ${#limits[@]}) % ${#threads[@]}]}
    form=${forms[i % ${#forms[@]}]}
    start=$(date +%s.%N)
    # shellcheck disable=SC2086
    (ulimit -s 8192; ulimit -v $((limit * 1024))
        exec timeout -s KILL 20 "$program" --batch --project "$dir/project.json" $form \
            --threads "$t" -o "$dir/out") > /dev/null 2> "$dir/err"
    status=$?
    took=$(echo "$(date +%s.%N) - $start" | bc)
    runs=$((runs + 1))
    if [ $status = 137 ]; then
        hung=$((hung + 1))
        echo "HUNG: -v ${limit} MB, --threads $t, $form" >&2
    elif [ $status = 0 ]; then
        ok[$limit]=$((${ok[$limit]:-0} + 1))
    elif [ $status = 1 ] && grep -qE '^(NEDOSTATEK PAMETI|out of resources: )' "$dir/err"; then
        failed[$limit]=$((${failed[$limit]:-0} + 1))
    else
        wrong=$((wrong + 1))
        echo "status $status: -v ${limit} MB, --threads $t, $form: $(head -c 300 "$dir/err")" >&2
    fi
    if [ "$(echo "$took > ${slowest[$limit]:-0}" | bc)" = 1 ]; then slowest[$limit]=$took; fi
done
for limit in "${limits[@]}"; do
    printf '%3d MB: %2d done (0), %2d out of memory or threads (1), slowest %5.1f s\n' \
        "$limit" "${ok[$limit]:-0}" "${failed[$limit]:-0}" "${slowest[$limit]:-0}"
done
echo "$runs runs: $hung hung, $wrong ended otherwise"
[ $hung = 0 ] && [ $wrong = 0 ]
