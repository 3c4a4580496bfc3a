#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the checkout (the files git knows, as they are
# in the working tree) and checks it with lintian: OUT_DIR/dvor35_VERSION_ARCH.deb, beside the
# .changes and .buildinfo (OUT_DIR: build/package unless given).
#
#   tools/package.sh [--keep] [OUT_DIR]
#
# --keep keeps the build folder of the copy from the run before, so that only what changed is
# compiled again (the tests use it); without it the copy is made from nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
keep=""
if [ "${1-}" = --keep ]; then
    keep=1
    shift
fi
out=$(mkdir -p "${1:-build/package}" && cd "${1:-build/package}" && pwd)
[ -n "${DVOR_NO_DEPS-}" ] || tools/deps.sh

version=$(dpkg-parsechangelog -S Version)
copy=$out/dvor35-${version%-*}
if [ -z "$keep" ]; then
    rm -rf "$copy"
else
    # The build folder stays; what dh did before is done again.
    find "$copy" -mindepth 1 -maxdepth 1 ! -name 'obj-*' -exec rm -rf {} + 2>/dev/null || true
    [ ! -d "$copy" ] || find "$copy"/obj-* -maxdepth 0 -exec rm -rf {}/install_manifest.txt \; 2>/dev/null || true
fi
mkdir -p "$copy"
# The files of the checkout with their times, so that a kept build folder sees what changed.
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
        tar --null --files-from=- -cf - | tar -xf - -C "$copy"
else
    tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$copy"
fi

rm -f "$out"/dvor35_* "$out"/dvor35-dbgsym_*
(
    cd "$copy"
    dpkg-buildpackage -us -uc -b -j"$(nproc)" ${keep:+-nc}
)
deb=$(ls "$out"/dvor35_"$version"_*.deb)
if command -v lintian > /dev/null; then
    lintian --info --fail-on error "$out"/dvor35_"$version"_*.changes
fi
echo "$deb"
