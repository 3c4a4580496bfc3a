#!/usr/bin/env bash
# One version everywhere: the program's (src/model/Version.h) is what --version prints, the
# upstream part of the Debian package's (debian/changelog, with a Debian revision after it)
# and the one in the man page's footer.
#
#   version_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
shopt -s extglob
source=$1
build=$2
fail() { echo "version: $*" >&2; exit 1; }
program=$(sed -n 's/.*kProgramVersion\[\] = "\(.*\)";.*/\1/p' "$source/src/model/Version.h")
[ -n "$program" ] || fail "no kProgramVersion in src/model/Version.h"
[ "$("$build/dvor35" --version)" = "$program" ] || fail "--version is not $program"
package=$(sed -n '1s/^dvor35 (\([^)]*\)).*/\1/p' "$source/debian/changelog")
[[ $package == "$program"-+([0-9]) ]] ||
    fail "debian/changelog is at $package, the program at $program: the package's must be $program-N"
if [ -f "$build/dvor35.1" ]; then
    grep -q "^\.TH \"DVOR35\" \"1\" .*\"dvor35 $program\"" "$build/dvor35.1" ||
        fail "the man page's footer is not dvor35 $program: $(grep '^\.TH' "$build/dvor35.1")"
fi
echo "version: $program, the package's $package"
