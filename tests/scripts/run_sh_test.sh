#!/usr/bin/env bash
# run.sh builds in its own folder and starts the program in the caller's folder, with the
# caller's arguments as they were typed. A copy of run.sh runs in a scratch checkout whose
# tools/deps.sh and cmake only record where they were run; the "program" they build records
# its working directory and arguments.
#
#   run_sh_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

checkout=$dir/checkout
caller="$dir/the caller"
mkdir -p "$checkout/tools" "$dir/bin" "$caller"
cp "$source/run.sh" "$checkout/run.sh"
cat > "$checkout/tools/deps.sh" <<'SH'
#!/bin/sh
pwd >> "$LOG/deps"
SH
cat > "$dir/bin/cmake" <<'SH'
#!/bin/sh
pwd >> "$LOG/cmake"
if [ "$1" = --build ]; then
    mkdir -p "$2"
    printf '#!/bin/sh\npwd > "$LOG/cwd"\nprintf "%%s\\n" "$@" > "$LOG/args"\nexit 3\n' > "$2/dvor35"
    chmod +x "$2/dvor35"
fi
SH
chmod +x "$checkout/run.sh" "$checkout/tools/deps.sh" "$dir/bin/cmake"
export LOG=$dir PATH="$dir/bin:$PATH"

fail() { echo "run.sh: $*" >&2; exit 1; }
cd "$caller"
set +e
../checkout/run.sh --batch --project "budova 1.json" ""
status=$?
set -e
[ $status = 3 ] || fail "the program's exit status 3 became $status"
[ "$(sort -u "$LOG/deps")" = "$checkout" ] || fail "tools/deps.sh ran in $(cat "$LOG/deps")"
[ "$(sort -u "$LOG/cmake")" = "$checkout" ] || fail "cmake ran in $(sort -u "$LOG/cmake")"
[ "$(cat "$LOG/cwd")" = "$caller" ] || fail "the program started in $(cat "$LOG/cwd")"
printf '%s\n' --batch --project "budova 1.json" "" | cmp -s - "$LOG/args" ||
    fail "the arguments changed: $(cat "$LOG/args")"
[ -z "$(ls -A "$caller")" ] || fail "files left in the caller's folder: $(ls -A "$caller")"
[ -x "$checkout/build/dvor35" ] || fail "the program was not built in the checkout's build folder"
echo "run.sh builds in its own folder and starts the program in the caller's"
