#!/usr/bin/env bash
# The Release program (static, linked in the start-up layout) against the tested build: the
# same bytes, messages and exit status for a small project in every form, and for a refused one.
#
#   tools/check_release.sh TESTED_PROGRAM RELEASE_PROGRAM
set -euo pipefail
tested=$1
release=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

cat > "$dir/project.json" <<'JSON'
{
  "format": "dvor35-project",
  "version": 1,
  "rooms": [
    { "JobName": "Kontrola", "RoomName": "1.01", "Month": 7, "OperFrom": 8, "OperTo": 18,
      "SurroundMass": 12000, "Persons": 4, "LightPower": 800,
      "Elements": [
        { "Kind": "facade", "FacadeName": "Jih", "Azimuth": 180, "WindowCount": 2,
          "GlassWidth": 1.8, "Thickness": 0.45 },
        { "Kind": "inner", "FacadeName": "Chodba", "WallU": 1.8, "TempBehind": 28 } ] },
    { "RoomName": "1.02", "Month": 6, "OperFrom": 6, "OperTo": 22,
      "Elements": [
        { "Kind": "facade", "FacadeName": "Zapad", "Azimuth": 270, "WindowCount": 1,
          "ShadeDepthH": 0.6, "Thickness": 0.3 },
        { "Kind": "facade", "FacadeName": "Strecha", "Azimuth": 0, "Slope": 0,
          "WindowCount": 0, "Thickness": 0.25 } ] }
  ]
}
JSON
printf '{"format": "dvor35-project", "version": 1, "rooms": [{"Colour": 1}]}' > "$dir/bad.json"

same() { # arguments of one run
    set +e
    "$tested" "$@" > "$dir/tested.out" 2> "$dir/tested.err"
    local a=$?
    "$release" "$@" > "$dir/release.out" 2> "$dir/release.err"
    local b=$?
    set -e
    if [ $a != $b ] || ! cmp -s "$dir/tested.out" "$dir/release.out" ||
        ! cmp -s "$dir/tested.err" "$dir/release.err"; then
        echo "the Release program differs: $*" >&2
        exit 1
    fi
}
for format in json csv report; do
    same --batch --project "$dir/project.json" --months all --format "$format"
done
same --batch --project "$dir/project.json" --format report --report all --explain
same --batch --project "$dir/project.json" --report building
same --batch --project "$dir/bad.json"
same --version

# Out of threads under a memory limit (which the sanitizers of the tested build cannot start
# under): told on standard error with status 1, the output file left as it was.
rooms=
for i in $(seq 1 100); do
    rooms+="${rooms:+,}{\"RoomName\": \"R$i\", \"Elements\": [{\"Kind\": \"facade\"}]}"
done
printf '{"format": "dvor35-project", "version": 1, "rooms": [%s]}' "$rooms" > "$dir/many.json"
echo old > "$dir/many.out"
set +e
(ulimit -s 8192; ulimit -v 307200
    exec "$release" --batch --project "$dir/many.json" --threads 100 -o "$dir/many.out") \
    2> "$dir/many.err"
status=$?
set -e
if [ $status != 1 ] ||
    ! grep -qx 'NEDOSTATEK PAMETI: vypocet nelze dokoncit (out of memory)' "$dir/many.err" ||
    [ "$(cat "$dir/many.out")" != old ]; then
    echo "the Release program out of threads: status $status, $(cat "$dir/many.err")" >&2
    exit 1
fi
# Design variants take memory in their number: 10,000 variants of a project of 10 rooms are
# compared within 300 MB of address space (each edited copy of the project once kept room for
# all the variants, which took gigabytes).
rooms=
for i in $(seq 1 10); do
    rooms+="${rooms:+,}{\"RoomName\": \"R$i\", \"LightPower\": 500, \"Elements\": [
        {\"Kind\": \"facade\", \"Azimuth\": $((i * 30)), \"WindowCount\": 2}]}"
done
variants=
for v in $(seq 1 10000); do
    # One room each, every tenth all of them.
    if [ $((v % 10)) = 0 ]; then which='"*"'; else which="[\"R$((v % 10))\"]"; fi
    variants+="${variants:+,}{\"name\": \"V$v\", \"changes\": [{\"rooms\": $which,
        \"kind\": \"room\", \"scale\": {\"LightPower\": 0.$((v % 9 + 1))}}]}"
done
printf '{"format": "dvor35-project", "version": 1, "rooms": [%s], "variants": [%s]}' \
    "$rooms" "$variants" > "$dir/variants.json"
set +e
(ulimit -v 307200
    exec "$release" --batch --project "$dir/variants.json" --variants --threads 2 \
        --format csv -o "$dir/variants.csv") 2> "$dir/variants.err"
status=$?
set -e
lines=$(wc -l < "$dir/variants.csv" 2> /dev/null || echo 0)
if [ $status != 0 ] || [ "$lines" -lt 10000 ]; then
    echo "the Release program's 10,000 variants in 300 MB: status $status, $lines lines," \
        "$(cat "$dir/variants.err")" >&2
    exit 1
fi
echo "Release program: same output as the tested build"
