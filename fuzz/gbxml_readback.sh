#!/usr/bin/env bash
# Imports many edited copies of the shared gbXML exports, every one of them whatever its size
# (default 200 of each), and reads back each project an import wrote; the test run makes only a
# few. Runs the batch test program of a built tree (default build/test).
set -euo pipefail
cd "$(dirname "$0")/.."
mutants="${1:-200}"
build="${2:-build/test}"
DVOR_GBXML_MUTANTS="$mutants" "$build/tests/test_batch" --gtest_filter='GbxmlReadBack.*'
