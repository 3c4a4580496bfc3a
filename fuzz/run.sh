#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while (default 60 s), growing its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DFUZZ=ON -DDVOR_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz -j2
for src in fuzz/*_fuzz.cpp; do
  name="$(basename "$src" .cpp)"
  mkdir -p "fuzz/corpus/$name" "fuzz/out/$name"
  "build/fuzz/$name" -max_total_time="$seconds" -artifact_prefix="fuzz/out/$name/" "fuzz/corpus/$name"
done
