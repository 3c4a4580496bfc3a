#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and the sanitizers, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
tools/check_layers.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDVOR_SANITIZE=ON -DDVOR_WERROR=ON -DDVOR_TESTS=ON
cmake --build build/test -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure -j"$(nproc)"
# The Release program, static and laid out for start-up as ./run.sh builds it.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DDVOR_TESTS=OFF > /dev/null
cmake --build build/release -j"$(nproc)" --target dvor35 > /dev/null
tools/check_release.sh build/test/dvor35 build/release/dvor35
