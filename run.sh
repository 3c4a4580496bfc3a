#!/usr/bin/env bash
# Installs what is missing, builds the program in Release mode in its own folder and starts it
# in the caller's folder, so that relative file names and VORKAN.DAT are the caller's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
(
    cd "$here"
    tools/deps.sh
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DDVOR_TESTS=OFF >/dev/null
    cmake --build build -j"$(nproc)" >/dev/null
)
exec "$here/build/dvor35" "$@"
