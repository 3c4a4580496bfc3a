#!/usr/bin/env bash
# Installs what is missing, builds the program in Release mode and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DDVOR_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
exec build/dvor35 "$@"
