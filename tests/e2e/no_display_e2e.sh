#!/usr/bin/env bash
# The program where there is no display at all (no DISPLAY, WAYLAND_DISPLAY
# or XDG_RUNTIME_DIR, as on a server or in CI):
#
#   tests/e2e/no_display_e2e.sh <path/to/vostrel>
#
# `make run`'s script (scripts/run-program) runs it on Xvfb and prints its
# note with nothing on stderr; started alone with VOSTREL_SCREENSHOT it draws
# offscreen, and without it refuses with one line. Neither says anything
# about Wayland's runtime folder, which only misleads where there is simply
# no display. Exits 77 (skipped) without Xvfb, openbox or xprop.
set -euo pipefail

for tool in Xvfb openbox xprop identify; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
root=$(cd "$(dirname "$0")/../.." && pwd)
program=$(realpath "${1:?usage: $0 <path/to/vostrel>}")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/no-display.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
# The program is copied so that run-program's screenshot lands in $tmp.
cp "$program" "$tmp/vostrel"

failures=0
check() {  # check <description> <command...>
    local what=$1
    shift
    if "$@"; then
        echo "ok   $what"
    else
        echo "FAIL $what" >&2
        sed 's/^/     stderr: /' "$tmp/run.err" >&2
        failures=$((failures + 1))
    fi
}
# Runs a command with no display of any kind; status, stdout, stderr in
# $tmp/run.*. A sanitized build's leak checker still fails on a leak but does
# not list the suppressions it used, which are not the program's words.
bare() {
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER NO_AT_BRIDGE=1 \
        LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0" \
        "$@" >"$tmp/run.out" 2>"$tmp/run.err" || status=$?
    echo "$status" >"$tmp/run.status"
}
status_is() { [ "$(cat "$tmp/run.status")" = "$1" ]; }
stderr_is() { [ "$(cat "$tmp/run.err")" = "$1" ]; }

bare "$root/scripts/run-program" "$tmp/vostrel"
check "run-program exits 0" status_is 0
check "it says the program ran on a virtual X server" grep -q "^No display: Vostrel ran on a virtual X server" "$tmp/run.out"
check "it saved the first frame beside the program" eval '[ "$(identify -format %wx%h "$tmp/first-frame.png")" = 860x385 ]'
check "and nothing reached stderr" stderr_is ""

bare env VOSTREL_SCREENSHOT="$tmp/offscreen.png" "$tmp/vostrel"
check "alone with VOSTREL_SCREENSHOT the program exits 0" status_is 0
check "its stderr is only the note that it draws offscreen" stderr_is "vostrel: no display; drawing offscreen"

bare "$tmp/vostrel"
check "alone without it the program exits 1" status_is 1
check "with one line saying there is no display" \
    stderr_is "vostrel: cannot start the video subsystem: no display to open"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "all checks passed: no display"
