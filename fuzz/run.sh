#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while (default 60 s), growing its
# corpus in build/fuzz/corpus; then merges what was found, minimised, into the committed
# corpus fuzz/corpus/<target>, which the ordinary test run replays.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
# An undefined step or a leak ends the run and saves the input that caused it.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="detect_leaks=1"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DFUZZ=ON -DDVOR_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz -j2
for src in fuzz/*_fuzz.cpp; do
  name="$(basename "$src" .cpp)"
  work="build/fuzz/corpus/$name"
  mkdir -p "$work" "fuzz/corpus/$name" "fuzz/out/$name"
  "build/fuzz/$name" -max_total_time="$seconds" -timeout=25 -artifact_prefix="fuzz/out/$name/" \
    "$work" "fuzz/corpus/$name"
  "build/fuzz/$name" -merge=1 "fuzz/corpus/$name" "$work"
done
