# shellcheck shell=sh
# The common part of the timing scripts, read with `.`: the program of the build and the
# benchmark that writes the project to time, both checked, hyperfine at hand, and a scratch
# directory removed at the end.
#
#   timing_project BUILD_DIR BENCH   sets program and dir, writes $dir/project.json
#   timing_first COMMAND ...         runs the command once, which must succeed before it is
#                                    timed, then tells the cores, the load and the file's size
#   timing_runs WARMUP RUNS -n NAME COMMAND ...
#                                    hyperfine over the named commands into $dir/times.json
#   timing_table WIDTH               prints each command of $dir/times.json: its median and
#                                    minimum, in a column WIDTH wide

timing_project() {
    program=$1/dvor35
    bench=$1/bench/$2
    [ -x "$program" ] || { echo "no $program: build the dvor35 target" >&2; exit 2; }
    [ -x "$bench" ] || { echo "no $bench: build the $2 target" >&2; exit 2; }
    command -v hyperfine > /dev/null || { echo "hyperfine is needed" >&2; exit 2; }
    dir=$(mktemp -d)
    trap 'rm -rf "$dir"' EXIT
    "$bench" --write-fixture "$dir/project.json"
}

timing_first() {
    "$@" > /dev/null
    echo "$(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg), project file $(wc -c < "$dir/project.json") bytes"
}

timing_runs() {
    warmup=$1
    runs=$2
    shift 2
    hyperfine --shell=none --warmup "$warmup" --runs "$runs" --export-json "$dir/times.json" \
        "$@" > /dev/null
}

timing_table() {
    python3 - "$dir/times.json" "$1" <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print("%-*s median %7.1f ms, min %7.1f ms (%d runs)"
          % (int(sys.argv[2]), r["command"], r["median"] * 1e3, r["min"] * 1e3, len(r["times"])))
PY
}
