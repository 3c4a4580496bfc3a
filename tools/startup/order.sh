#!/bin/sh
# Writes tools/startup/order.txt: the functions a batch run executes, in the order of the
# instructions spent in them, then the data it reads and writes, in the order of first use, for
# the linker to lay out together at the front of the program's code and data.
# A start touches a page of code for every scattered function it runs, and each first touch
# costs a page fault; packed, the batch run's code fills a few dozen pages instead of every
# corner of the program. Names missing from the program are passed over by the linker, so a
# stale list only costs speed; run this again after a large change of the batch path.
#
#   tools/startup/order.sh [BUILD_DIR]   (default build/bench, configured with
#                                         -DCMAKE_BUILD_TYPE=Release -DDVOR_BENCH=ON)
# Needs valgrind and python3.
set -eu
build=${1:-build/bench}
program=$build/dvor35
bench=$build/bench/batch_bench
out=$(dirname "$0")/order.txt
[ -x "$program" ] && [ -x "$bench" ] || { echo "build dvor35 and batch_bench in $build" >&2; exit 2; }
command -v valgrind > /dev/null || { echo "valgrind is needed" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# One argument per line; no file name here contains a blank.
# The fixture's command line asks for JSON; each run below names its own format.
args=$("$bench" --write-fixtures "$dir/room" | tr '\n' ' ' | sed 's/--format json //')

run() { # name, arguments
    name=$1
    shift
    valgrind --tool=callgrind --demangle=no --callgrind-out-file="$dir/$name.cg" \
        "$program" "$@" > /dev/null 2>&1
}
run json $args --format json
run report $args --format report --report all
run csv $args --format csv
run version --version
run help --help

# Every function with an instruction counted, the costliest first, each name once.
for cg in "$dir"/json.cg "$dir"/report.cg "$dir"/csv.cg "$dir"/version.cg "$dir"/help.cg; do
    callgrind_annotate --threshold=100 "$cg" | sed -n '/file:function/,$p' |
        sed -n 's/^ *[0-9,]* ([ 0-9.]*%)  [^:]*:\([^ ]*\) .*/\1/p'
done | grep -v -e '^0x' -e "'" | awk '!seen[$0]++' > "$dir/functions"
valgrind --tool=lackey --trace-mem=yes --log-file="$dir/lackey" "$program" $args --format json \
    > /dev/null 2>&1
python3 "$(dirname "$0")/data_symbols.py" "$program" "$dir/lackey" > "$dir/data"
# Valgrind runs its own copies of the C library's string functions, so they are missing above:
# every variant the library may choose for the processor, which lie together, is added.
nm --defined-only "$program" | awk '$2 ~ /^[tT]$/ {print $3}' |
    grep -E '^(__)?(mem|str|stp|wmem|wcs|raw)[a-z0-9]*_(sse2|ssse3|sse4|avx|evex|erms|unaligned|movbe|rtm)' |
    sort > "$dir/strings"
cat "$dir/functions" "$dir/strings" "$dir/data" > "$out"
echo "$(wc -l < "$dir/functions") functions, $(wc -l < "$dir/strings") string functions and $(wc -l < "$dir/data") data symbols in $out"
