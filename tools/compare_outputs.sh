#!/bin/bash
# shellcheck disable=SC2317,SC2016  # run_case runs in the shells of xargs
# Runs two builds of the program over the same wide set of inputs and fails on any difference
# in standard output, standard error, exit status or the files a run writes:
#
#   tools/compare_outputs.sh REFERENCE NEW [JOBS]   (default 15 parallel jobs)
#
# The cases (tools/compare_outputs.py, a fixed seed): the room by its files in every format
# and report kind, plain and --explain, its charts and PDF, --to-project and the advisor; the
# fixtures of ../shared/fixtures, the documented example and random rooms and projects in every
# report kind and format, --months, --variants, --advise, the charts, shards and
# --merge-building, on 1, 3 and all threads; refused documents, damaged room files and wrong
# options; a gbXML import of each file of ../shared/gbxml and of the fuzz corpus. Every case
# runs in a directory of its own (the inputs under in/), SOURCE_DATE_EPOCH fixed. Prints each
# differing case and "N runs, all the same" (exit 0) or "N runs, M differ" (exit 1).
set -u
if [ $# -lt 2 ]; then
    echo "usage: $0 REFERENCE NEW [JOBS]" >&2
    exit 2
fi
reference=$(realpath "$1")
new=$(realpath "$2")
jobs=${3:-15}
for b in "$reference" "$new"; do
    [ -x "$b" ] || { echo "$b: not an executable" >&2; exit 2; }
done
repo=$(cd "$(dirname "$0")/.." && pwd)
shared=$repo/../shared

work=$(mktemp -d "${TMPDIR:-/tmp}/compare_outputs.XXXXXX")
# COMPARE_KEEP=1 keeps the outputs of every case, for a look at what the runs wrote.
if [ "${COMPARE_KEEP:-}" = 1 ]; then
    echo "the outputs stay in $work" >&2
else
    trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work/in" "$work/ref" "$work/new" "$work/result"
python3 "$repo/tools/compare_outputs.py" "$work/in" "$repo" "$shared" > "$work/cases" || {
    echo "the cases could not be made" >&2
    exit 2
}

# One case: both programs in directories of their own, then the four parts compared.
run_case() {
    local line=$1 name command side dir
    name=${line%%$'\t'*}
    command=${line#*$'\t'}
    for side in ref new; do
        dir=$work/$side/$name
        mkdir -p "$dir"
        ln -s "$work/in" "$dir/in"
        local program=$reference
        [ "$side" = new ] && program=$new
        (
            cd "$dir" || exit 2
            export SOURCE_DATE_EPOCH=1767225600 LC_ALL=C.UTF-8 TZ=UTC TERM=dumb
            unset DVOR35_PRINT
            dvor() { timeout 120 "$program" "$@"; echo "$?" >> status; }
            eval "$command"
        ) > "$dir/stdout" 2> "$dir/stderr" < /dev/null
        rm "$dir/in"
    done
    local why=""
    for part in stdout stderr status; do
        cmp -s "$work/ref/$name/$part" "$work/new/$name/$part" || why="$why $part"
    done
    if ! diff -rq -x stdout -x stderr -x status "$work/ref/$name" "$work/new/$name" > /dev/null; then
        why="$why files"
    fi
    if [ -n "$why" ]; then
        {
            echo "DIFFERENT:$why: $name: $command"
            for part in stdout stderr status; do
                cmp -s "$work/ref/$name/$part" "$work/new/$name/$part" ||
                    diff -a "$work/ref/$name/$part" "$work/new/$name/$part" | head -n 8
            done
            diff -rq -x stdout -x stderr -x status "$work/ref/$name" "$work/new/$name" | head -n 4
        } > "$work/result/$name"
    elif [ "${COMPARE_KEEP:-}" != 1 ]; then
        rm -rf "${work:?}/ref/$name" "${work:?}/new/$name"
    fi
}

export -f run_case
export work reference new COMPARE_KEEP

tr '\n' '\0' < "$work/cases" | xargs -0 -P "$jobs" -n 1 bash -c 'run_case "$1"' _

runs=$(wc -l < "$work/cases")
differ=$(find "$work/result" -type f | wc -l)
if [ "$differ" -eq 0 ]; then
    echo "$runs runs, all the same"
    exit 0
fi
# The first twenty differing cases in full, the rest by their first line.
shown=0
while IFS= read -r file; do
    if [ $shown -lt 20 ]; then cat "$file"; else head -n 1 "$file"; fi
    shown=$((shown + 1))
done < <(find "$work/result" -type f | sort)
echo "$runs runs, $differ differ"
exit 1
