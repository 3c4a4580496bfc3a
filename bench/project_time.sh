#!/bin/sh
# Wall time of whole batch processes on a generated project of 1000 rooms, each with 5
# facades and 1 inner wall, swept over 12 months (72,000 element-months): the building report
# with all cores and with one thread, and the JSON of every room. Needs hyperfine.
#
#   bench/project_time.sh [BUILD_DIR]  (default build/bench, configured with
#                                       -DCMAKE_BUILD_TYPE=Release -DDVOR_BENCH=ON)
set -eu
# shellcheck source=bench/timing.sh
. "$(dirname "$0")/timing.sh"
timing_project "${1:-build/bench}" project_bench
run="$program --batch --project $dir/project.json --months all"
# shellcheck disable=SC2086 # $run is the command and its words
timing_first $run --report building
timing_runs 2 20 \
    -n "building, all cores" "$run --report building" \
    -n "building, one thread" "$run --report building --threads 1" \
    -n "building, one core (taskset)" "taskset -c 0 $run --report building" \
    -n "json of every room, all cores" "$run --format json -o $dir/out.json"
timing_table 32
