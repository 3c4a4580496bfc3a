#!/usr/bin/env bash
# The Debian package, built from the checkout as tools/package.sh builds it (lintian passing),
# installed into a scratch root with dpkg --root, so that the test touches neither the system
# nor a parallel run: the installed program runs a room and a project from another folder with
# the output of the tested build, finds its help file in its data folder (run in the scratch
# root, F1 in tmux), man finds its page and bash its completion. Removing the package leaves
# nothing behind. Skips (77) without the package tools or root.
#
#   package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1
build=$(cd "$2" && pwd)

skip() { echo "skipped: $*"; exit 77; }
for tool in dpkg-buildpackage dh pandoc tmux unshare; do
    command -v "$tool" > /dev/null || skip "no $tool (tools/deps.sh installs it)"
done
[ -f /usr/share/bash-completion/bash_completion ] || skip "no bash-completion"
[ "$(id -u)" = 0 ] || skip "dpkg --root and the run in the scratch root need root"

fail() { echo "package: $*" >&2; exit 1; }
dir=$(mktemp -d)
tmux_socket=dvor35-package-$$
trap 'tmux -L "$tmux_socket" kill-server 2> /dev/null || true; rm -rf "$dir"' EXIT

# The build folder of the package is kept in the build tree: a second run compiles only what
# changed.
DVOR_NO_DEPS=1 "$source/tools/package.sh" --keep "$build/package" > "$dir/build.log" 2>&1 ||
    { tail -40 "$dir/build.log"; fail "the package was not built"; }
deb=$(tail -1 "$dir/build.log")
[ -f "$deb" ] || fail "no package: $deb"
# The libraries the static program holds are named by their source packages, each with the
# version installed here, which the link took.
built_using=$(dpkg-deb -f "$deb" Static-Built-Using)
for dev in libc6-dev libcairo2-dev libncurses-dev libpugixml-dev libfmt-dev; do
    named=$(dpkg-query -W -f='${source:Package} (= ${source:Version})' "$dev")
    grep -qF "$named" <<< "$built_using" || fail "Static-Built-Using lacks $named: $built_using"
done

root=$dir/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
(cd "$root" && find . | sort) > "$dir/before"
# The scratch root holds no fonts: the package's dependencies are the system's.
dpkg --root="$root" --force-depends -i "$deb" > "$dir/install.log" 2>&1 ||
    { cat "$dir/install.log"; fail "dpkg -i failed"; }
dpkg --root="$root" -L dvor35 > "$dir/files"
for f in /usr/bin/dvor35 /usr/share/dvor35/VORKAN35.HLP /usr/share/man/man1/dvor35.1.gz \
    /usr/share/bash-completion/completions/dvor35 /usr/share/doc/dvor35/copyright \
    /usr/share/doc/dvor35/changelog.Debian.gz /usr/share/doc/dvor35/README.md.gz \
    /usr/share/doc/dvor35/project.md.gz /usr/share/doc/dvor35/explain.md.gz; do
    grep -qx "$f" "$dir/files" || fail "the package lacks $f"
done
# Every document that the shipped README and documents point to is shipped beside them (the
# man page's source is shipped as the man page).
for named in $(grep -ohE 'docs/[A-Za-z0-9_.-]+\.md' "$source/README.md" "$source"/docs/*.md |
    grep -v '\.1\.md$' | sort -u); do
    f=/usr/share/doc/dvor35/$(basename "$named").gz
    grep -qx "$f" "$dir/files" || fail "the package lacks $f, which the documents point to"
done
program=$root/usr/bin/dvor35
file "$program" | grep -q "statically linked.*stripped" || fail "not static and stripped: $(file "$program")"

# From another folder: the version, a room with a further inner wall and a project, by
# relative names, as the tested build gives them.
work=$dir/elsewhere
mkdir -p "$work"
base64 -d > "$work/ROOM.DAT" <<'DAT'
AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA
AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAYAAACFAAAAAFAAAAAAAAAIAAAAEgAAAIgAAAAASICamZmZWQAAAAAAAAEAAAAA
AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAiAAAAAA0hwAAAAA0AQAAAICamZmZGYLNzMzMTIEAAAAAAIEAAAAAAAAAAAAA
AAAAAAAAAAAAAAAAAAAAAAAAAHzNzMzMTHzNzMzMTH3NzMzMTIAAAAAAAIAAAAAAAIIAAAAAAIIAAAAAQAAAAAAAAAgAAAASAAAA
AAAAAAAAgQAAAAAAgQAAAAAACAAAABIAAAAAAAAAAAAIAAAAEgAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA
AAAAAAAAAAAAAAAACAAAABIAAAA=
DAT
cat > "$work/budova.json" <<'JSON'
{ "format": "dvor35-project", "version": 1,
  "rooms": [ { "RoomName": "1.01", "Month": 7, "OperFrom": 8, "OperTo": 18, "Persons": 2,
               "Elements": [ { "Kind": "facade", "FacadeName": "Jih", "Azimuth": 180,
                               "WindowCount": 1, "Thickness": 0.3 } ] } ] }
JSON
same() { # arguments of one run in $work
    local a b
    a=$(cd "$work" && "$program" "$@" 2>&1; echo "status $?")
    b=$(cd "$work" && "$build/dvor35" "$@" 2>&1; echo "status $?")
    [ "$a" = "$b" ] || fail "the installed program differs from the tested build: $*"
    [ "${a##*status }" = 0 ] || fail "the installed program failed: $* ($a)"
}
[ "$(cd "$work" && "$program" --version)" = "$(sed -n 's/.*kProgramVersion\[\] = "\(.*\)";.*/\1/p' "$source/src/model/Version.h")" ] ||
    fail "the installed program's version is not the program's"
same --version
same --batch --report all ROOM.DAT --inner 1.8,20,4,3
same --batch --format json --project budova.json --months all
[ -z "$(ls "$work" | grep -v -e '^ROOM.DAT$' -e '^budova.json$')" ] || fail "files left in the working folder"

# F1 on the screen in the scratch root: the help file is neither in the working folder nor
# beside the program there, only in /usr/share/dvor35.
mkdir -p "$root/run/work" "$root/run/terminfo/s"
cp "$(find /lib/terminfo /usr/share/terminfo -path '*/s/screen' 2> /dev/null | head -1)" \
    "$root/run/terminfo/s/screen"
tmux -L "$tmux_socket" -f /dev/null new-session -d -x 80 -y 25 \
    "env -u DVOR35_DATA TERM=screen TERMINFO=/run/terminfo unshare --root='$root' --wd=/run/work /usr/bin/dvor35"
screen() { tmux -L "$tmux_socket" capture-pane -p; }
for _ in $(seq 300); do screen | grep -q "Verze" && break; sleep 0.1; done
screen | grep -q "Verze" || { screen; fail "the installed program did not start on the screen"; }
tmux -L "$tmux_socket" send-keys Enter
sleep 1
tmux -L "$tmux_socket" send-keys F1
for _ in $(seq 300); do screen | grep -q " HELP " && break; sleep 0.1; done
screen | grep -q " HELP " || { screen; fail "F1 found no help file in /usr/share/dvor35"; }
! screen | grep -q "NEMOHU OTEVRIT" || fail "F1 could not open the help file"
tmux -L "$tmux_socket" kill-server
rm -rf "$root/run"

# man and bash find what the package put where Debian keeps it.
[ "$(MANPATH="$root/usr/share/man" man -w dvor35)" = "$root/usr/share/man/man1/dvor35.1.gz" ] ||
    fail "man -w does not find the page"
warnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/dvor35.1.gz" 2>&1 > /dev/null)
[ -z "$warnings" ] || fail "the man page has warnings: $warnings"
mkdir -p "$dir/home"
echo ". /usr/share/bash-completion/bash_completion" > "$dir/home/.bashrc"
completion=$(HOME="$dir/home" XDG_DATA_DIRS="$root/usr/share" \
    bash -ic '__load_completion dvor35 && complete -p dvor35' 2> /dev/null < /dev/null)
[ "$completion" = "complete -F _dvor35 dvor35" ] || fail "bash finds no completion: $completion"

# Removing the package leaves the scratch root as it was, but for dpkg's own records.
dpkg --root="$root" --purge dvor35 > /dev/null 2>&1 || fail "dpkg --purge failed"
while IFS= read -r f; do
    [ "$f" = "/." ] || [ ! -e "$root$f" ] || fail "left behind: $f"
done < "$dir/files"
(cd "$root" && find . | sort | grep -v '^./var/lib/dpkg/') > "$dir/after"
grep -v '^./var/lib/dpkg/' "$dir/before" | cmp -s - "$dir/after" ||
    fail "left behind: $(grep -v '^./var/lib/dpkg/' "$dir/before" | comm -13 - "$dir/after")"
echo "package: built, installed, run, found by man and bash, and removed without a trace"
