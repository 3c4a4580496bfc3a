#!/usr/bin/env bash
# The man page against --help: every option that --help names is in the page, and every
# option the page names is in --help; so are the fixed words of --report, --format and
# --chart. The page's OPTIONS are the ones the option table makes. Skips (77) when the build
# made no man page (no pandoc).
#
#   man_page_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1
build=$2
fail() { echo "man page: $*" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$build/tools/optiondoc/optiondoc" man > "$dir/options.md"
sed -n '/^<!-- The OPTIONS are made/,/^<!-- The end of the OPTIONS/p' "$source/docs/dvor35.1.md" |
    sed '1,2d;$d' > "$dir/page_options.md"
cmp -s "$dir/options.md" "$dir/page_options.md" ||
    fail "docs/dvor35.1.md does not hold the option table's OPTIONS; $build/tools/optiondoc/optiondoc update-man docs/dvor35.1.md writes them"

[ -f "$build/dvor35.1" ] || { echo "skipped: no man page was built (no pandoc)"; exit 77; }
command -v man > /dev/null || { echo "skipped: no man"; exit 77; }
MANWIDTH=200 man -l "$build/dvor35.1" 2> "$dir/warnings" | col -b > "$dir/page.txt"
[ ! -s "$dir/warnings" ] || fail "warnings: $(cat "$dir/warnings")"
"$build/dvor35" --help > "$dir/help.txt"

# The option names of a text: "--name" words, and "-o" standing alone.
options() {
    grep -oE -- '(^|[^a-zA-Z0-9-])(--[a-z][a-z-]*[a-z]|-o)($|[^a-zA-Z0-9-])' "$1" |
        grep -oE -- '--[a-z][a-z-]*[a-z]|-o' | sort -u
}
options "$dir/help.txt" > "$dir/help.options"
options "$dir/page.txt" > "$dir/page.options"
[ "$(wc -l < "$dir/help.options")" -ge 15 ] || fail "too few options in --help: $(cat "$dir/help.options")"
diff "$dir/help.options" "$dir/page.options" > "$dir/diff" ||
    fail "the options of --help (<) and of the man page (>) differ: $(cat "$dir/diff")"

# The fixed words: --help's list ("  --report room  ...") and usage ("--format svg|png|pdf");
# the page's terms ("--report room" alone on its line).
for option in --report --format --chart; do
    { grep -oE -- "^  $option [a-z]+" "$dir/help.txt" | awk '{print $2}'
      grep -oE -- "$option [a-z]+( [A-Z])?(\\|[a-z]+( [A-Z])?)+" "$dir/help.txt" |
          sed "s/^$option //" | tr '|' '\n' | awk '{print $1}'; } | sort -u > "$dir/help.words"
    grep -E -- "^ +$option [a-z]+( [A-Z]+)?$" "$dir/page.txt" | awk '{print $2}' | sort -u > "$dir/page.words"
    diff "$dir/help.words" "$dir/page.words" > "$dir/diff" ||
        fail "the words of $option in --help (<) and the man page (>) differ: $(cat "$dir/diff")"
done
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "EXIT STATUS" EXAMPLES "SEE ALSO"; do
    grep -qx "$section" "$dir/page.txt" || fail "no section $section"
done
for variable in DVOR35_PRINT DVOR35_DATA TERM COMSPEC SHELL SOURCE_DATE_EPOCH; do
    grep -q "$variable" "$dir/page.txt" || fail "ENVIRONMENT lacks $variable"
done
echo "man page: the options of --help, each of them and no other"
