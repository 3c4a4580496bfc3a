#!/usr/bin/env bash
# tools/check_layers.sh holds the includes to the layers and the libraries to the includes:
# the tree as it is passes, and a copy of it fails for an include that runs up a layer, for a
# library that links a folder its code does not include, and for one that lacks a folder its
# code includes.
#
#   layers_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1
fail() { echo "layers: $*" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$source/tools/check_layers.sh" || fail "the tree does not pass"

# A copy of the script and the sources, broken one way at a time.
copy() {
    rm -rf "$dir/tree"
    mkdir -p "$dir/tree/tools"
    cp "$source/tools/check_layers.sh" "$dir/tree/tools/"
    cp -r "$source/src" "$dir/tree/src"
}
refused() { # what the check must say, then the case
    local expected=$1 out
    if out=$("$dir/tree/tools/check_layers.sh" 2>&1); then fail "$2 passes"; fi
    [[ $out == *"$expected"* ]] || fail "$2: \"$out\", not \"$expected\""
}

copy
echo '#include "screen/AppUi.h"' >> "$dir/tree/src/calc/Calculation.h"
refused "includes screen/, which src/calc/ may not use" "an include up the layers"

copy
sed -i 's/^dvor_folder(dialogs USES help /dvor_folder(dialogs USES help render /' "$dir/tree/src/CMakeLists.txt"
refused "dvor_dialogs links" "a library that links what its folder does not include"

copy
sed -i 's/^dvor_folder(study USES calc files model render /dvor_folder(study USES calc files model /' \
    "$dir/tree/src/CMakeLists.txt"
refused "dvor_study links" "a library without a folder its code includes"

copy
mkdir "$dir/tree/src/extra"
refused "src/extra has no layer" "a folder without a layer"
echo "layers: the tree passes; an include up a layer and libraries unlike the includes fail"
