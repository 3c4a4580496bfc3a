#!/usr/bin/env bash
# Prints the Static-Built-Using value of the static program: the Debian source packages, with
# their versions as installed, of the libraries it holds. These are the packages of the
# archives and start-up objects the link took, read from the linker's map (dvor35.map beside
# the program of a static build), and of the header-only libraries compiled into it, which
# leave no archive in the map.
#
#   tools/static_built_using.sh MAP
set -euo pipefail
map=${1:?usage: tools/static_built_using.sh MAP}
[ -r "$map" ] || { echo "static_built_using.sh: no linker map $map" >&2; exit 1; }

# The -dev packages of the header-only libraries: fmt, CLI11, nlohmann-json and Boost.JSON (its
# compiled part is built from the headers, src/files/JsonLibrary.cpp).
header_only=(libfmt-dev libcli11-dev nlohmann-json3-dev libboost-json1.81-dev)

packages=("${header_only[@]}")
# Every archive or object file the map names that a package installed; the program's own
# libraries in the build folder belong to none.
# With a merged /usr a file may be known under /lib as well as /usr/lib: each form is asked.
owner_of() {
    local plain resolved owner
    plain=$(realpath -ms "$1")
    resolved=$(realpath -m "$1")
    for path in "$plain" "$resolved" "${resolved#/usr}" "/usr$plain"; do
        owner=$(dpkg-query -S "$path" 2>/dev/null | head -n 1 | cut -d: -f1) || true
        if [ -n "$owner" ]; then
            echo "$owner"
            return
        fi
    done
}
while IFS= read -r file; do
    owner=$(owner_of "$file")
    [ -n "$owner" ] && packages+=("$owner")
done < <(grep -oE '/[^ ():]+\.(a|o)\b' "$map" | sort -u)

printf '%s\n' "${packages[@]}" | sort -u |
    xargs dpkg-query -W -f='${source:Package} (= ${source:Version})\n' |
    sort -u | paste -sd, - | sed 's/,/, /g'
