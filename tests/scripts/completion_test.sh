#!/usr/bin/env bash
# The bash completion that the build writes from the option table, against --help: it offers
# the options --help names (a project's command line only a project's), the words of
# --report, --format, --chart and --print-format that --help lists, and files of the right
# extension in any case. Skips (77) without bash-completion.
#
#   completion_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
build=$(cd "$2" && pwd)
[ -f /usr/share/bash-completion/bash_completion ] ||
    { echo "skipped: no bash-completion (tools/deps.sh installs it)"; exit 77; }
fail() { echo "completion: $*" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$build/dvor35" --help > "$dir/help.txt"
help_options=$(grep -oE -- '(^|[^a-zA-Z0-9-])(--[a-z][a-z-]*[a-z]|-o)($|[^a-zA-Z0-9-])' "$dir/help.txt" |
    grep -oE -- '--[a-z][a-z-]*[a-z]|-o' | sort -u | xargs)
# The words --help gives an option: in its list and its usage lines.
help_words() {
    { grep -oE -- "^  $1 [a-z]+" "$dir/help.txt" | awk '{print $2}'
      grep -oE -- "$1 [a-z]+( [A-Z])?(\\|[a-z]+( [A-Z])?)+" "$dir/help.txt" |
          sed "s/^$1 //" | tr '|' '\n' | awk '{print $1}'; } | sort -u | xargs
}

mkdir -p "$dir/files/Sub"
touch "$dir/files/"{ROOM.DAT,east.dat,Jih.Dat,b.json,B.JSON,c.CFG,d.txt,e.xml}
cat > "$dir/complete.sh" <<'SH'
. /usr/share/bash-completion/bash_completion
. "$COMPLETION"
# The candidates for the last word of the line, sorted, on one line.
candidates() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _dvor35 dvor35 "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort -u | xargs
}
SH
check() { # expected, then the words typed
    local expected=$1
    shift
    local got
    got=$(cd "$dir/files" && COMPLETION="$build/dvor35.bash" bash -c '. "$1"; shift; candidates "$@"' \
        - "$dir/complete.sh" "$@")
    [ "$got" = "$expected" ] || fail "$* <Tab>: \"$got\", not \"$expected\""
}

check "$help_options" dvor35 -
project=$(cd "$dir/files" && COMPLETION="$build/dvor35.bash" bash -c '. "$1"; shift; candidates "$@"' \
    - "$dir/complete.sh" dvor35 --batch --project b.json -)
for option in --months --threads --report --format --chart --explain -o; do
    [[ " $project " == *" $option "* ]] || fail "a project's line does not offer $option: $project"
done
for option in --print --inner --to-project; do
    [[ " $project " != *" $option "* ]] || fail "a project's line offers $option: $project"
done
import=$(cd "$dir/files" && COMPLETION="$build/dvor35.bash" bash -c '. "$1"; shift; candidates "$@"' \
    - "$dir/complete.sh" dvor35 --batch --import-gbxml e.xml -)
[ "$import" = "--batch --behind --format --frame --hours --import-gbxml --keep-small --month --no-mass --no-shades --overshoot --plenum-temperature --summary --summary-detail --thickness -o" ] ||
    fail "an import's line offers $import"
check "Sub e.xml" dvor35 --batch --import-gbxml ""
# Each form is offered what it takes: an import only its own formats, a merge its shards.
check "json" dvor35 --batch --import-gbxml e.xml --format ""
check "B.JSON Sub b.json" dvor35 --batch --merge-building ""
check "B.JSON Sub b.json" dvor35 --batch --merge-building b.json ""
check "B.JSON Sub b.json" dvor35 --batch --format json --merge-building b.json -o x ""
for option in --report --format --chart; do
    check "$(help_words "$option")" dvor35 --batch "$option" ""
done
check "$(grep -oE -- '--print-format [a-z|]+' "$dir/help.txt" | sed 's/^--print-format //' | tr '|' '\n' | sort | xargs)" \
    dvor35 --batch --print --print-format ""
check "json" dvor35 --batch --format js
check "json" dvor35 --batch --format=js
months=$(cd "$dir/files" && COMPLETION="$build/dvor35.bash" bash -c '. "$1"; shift; candidates "$@"' \
    - "$dir/complete.sh" dvor35 --batch --project b.json --months "")
[ "$months" = "1 10 11 12 2 3 4 5 6 7 8 9 all" ] || fail "--months offers $months"
check "Jih.Dat ROOM.DAT Sub east.dat" dvor35 --batch ""
check "Jih.Dat ROOM.DAT Sub east.dat" dvor35 --batch ROOM.DAT ""
check "B.JSON Sub b.json" dvor35 --batch --project ""
check "Sub c.CFG" dvor35 --batch --config ""
check "B.JSON Jih.Dat ROOM.DAT Sub b.json c.CFG d.txt e.xml east.dat" dvor35 --batch -o ""
check "" dvor35 --batch --chart facade ""
check "" dvor35 --batch --project b.json ""

# The zsh completion, made from the same table: a script zsh reads, with the options of
# --help and the same words.
if command -v zsh > /dev/null; then
    zsh -n "$build/_dvor35" || fail "zsh cannot read _dvor35"
    zsh_options=$(grep -oE -- "^  '\\*?(--[a-z][a-z-]*[a-z]|-o)" "$build/_dvor35" | grep -oE -- '--[a-z][a-z-]*[a-z]|-o' |
        sort -u | xargs)
    [ "$zsh_options" = "$help_options" ] || fail "zsh offers \"$zsh_options\", --help names \"$help_options\""
    for option in --report --format --chart; do
        words=$(grep -- "^  '$option=" "$build/_dvor35" | sed -n "s/.*:(\(.*\))' .*/\1/p" | tr ' ' '\n' |
            sort | xargs)
        [ "$words" = "$(help_words "$option")" ] || fail "zsh offers $option \"$words\""
    done
fi
echo "completion: the options and words of --help, files by their extensions"
