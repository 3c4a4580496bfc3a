#!/usr/bin/env bash
# Runs termdemo in tmux (80x25) under several terminal types: the function keys must arrive
# with their DOS codes, and after kill -TERM, Ctrl-C, Ctrl-Z + fg and a fatal signal the
# terminal modes (stty -g) must be as before. Usage: tmux_check.sh path/to/termdemo
set -u
demo=$(realpath "${1:?path to termdemo}")
sock=termdemo-check-$$
tm() { tmux -L "$sock" "$@"; }
work=$(mktemp -d)
trap 'tm kill-server 2>/dev/null; rm -rf "$work"' EXIT
failures=0

# Waits until the pane shows the text (at most 5 s).
wait_for() {
    for _ in $(seq 50); do
        tm capture-pane -p -t check | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    echo "  missing: $1"
    tm capture-pane -p -t check | sed 's/^/  | /'
    return 1
}
check() { if "$@"; then :; else failures=$((failures + 1)); fi; }

# Starts the demo under the terminal type $1, with stty -g taken before and after it.
start() {
    rm -f "$work/after"
    tm send-keys -t check "clear; stty -g > $work/before; TERM=$1 $demo; stty -g > $work/after" Enter
    wait_for "Velikost 80x25"
}
same_modes() {
    for _ in $(seq 50); do [ -s "$work/after" ] && break; sleep 0.1; done
    if cmp -s "$work/before" "$work/after"; then echo "  stty -g unchanged"; return 0; fi
    echo "  stty -g changed"; return 1
}
demo_pid() { pgrep -f "^$demo\$" | head -1; }

tm -f /dev/null new-session -d -s check -x 80 -y 25 "bash --norc --noprofile"
for term in xterm-256color tmux-256color screen-256color; do
    echo "TERM=$term"
    check start "$term"
    tm send-keys -t check F1 S-F3 C-F3 M-F3 S-F2 S-F6 C-F5 M-F5 F10
    for code in 3B00 5600 6000 6A00 5500 5900 6200 6C00 4400; do check wait_for "Key $code"; done
    kill -TERM "$(demo_pid)"
    check wait_for "last event Terminate"
    check same_modes

    check start "$term"
    tm send-keys -t check C-c
    check wait_for "last event Terminate"
    check same_modes

    check start "$term"
    tm send-keys -t check F3
    check wait_for "Key 3D00"
    tm send-keys -t check C-z
    check wait_for "Stopped"
    check same_modes # the shell ran on after the stop and took stty -g while it was stopped
    tm send-keys -t check clear Enter fg Enter
    check wait_for "Key 3D00" # the same screen again
    tm send-keys -t check M-x
    check wait_for "last event Key 2D00"

    check start "$term"
    kill -SEGV "$(demo_pid)"
    check same_modes
done
echo "failures: $failures"
[ "$failures" -eq 0 ]
